#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// The answer to the server choice, the fields under their wire names: uint8 result; for 0 cstr host, int32
// port, uint32 accountId, cstr resBasePath, cstr resVer; for 2 (client too old) cstr serverVer, cstr
// clientDownLoadPath; nothing else for other codes.
class PServerChooseRet final : public IProtocol {
public:
    uint8_t Result() const { return result; }
    const std::string& Host() const { return host; }
    int32_t Port() const { return port; }
    uint32_t AccountId() const { return accountId; }
    const std::string& ResBasePath() const { return resBasePath; }
    const std::string& ResVer() const { return resVer; }
    const std::string& ServerVer() const { return serverVer; }
    const std::string& ClientDownLoadPath() const { return clientDownLoadPath; }

    std::string ToBytes() const override { throw NotImplementedError(); }
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::SERVER_CHOOSE_RET; }
    std::string ToString() const override;

private:
    uint8_t result = 0;
    std::string host;
    int32_t port = 0;
    uint32_t accountId = 0;
    std::string resBasePath;
    std::string resVer;
    std::string serverVer;
    std::string clientDownLoadPath;
};

}  // namespace Zel::Net
