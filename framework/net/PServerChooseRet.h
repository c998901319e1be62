#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// The answer to the server choice: uint8 result; for 0 cstr host, int32 port, uint32 accountId, cstr
// resBasePath, cstr resVer; for 2 (client too old) cstr serverVer, cstr clientDownLoadPath; nothing else for
// other codes.
class PServerChooseRet final : public IProtocol {
public:
    uint8_t Result() const { return m_result; }
    const std::string& Host() const { return m_host; }
    int32_t Port() const { return m_port; }
    uint32_t AccountId() const { return m_accountId; }
    const std::string& ResBasePath() const { return m_resBasePath; }
    const std::string& ResVer() const { return m_resVer; }
    const std::string& ServerVer() const { return m_serverVer; }
    const std::string& ClientDownLoadPath() const { return m_clientDownLoadPath; }

    std::string ToBytes() const override { throw NotImplementedError(); }
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::SERVER_CHOOSE_RET; }
    std::string ToString() const override;

private:
    uint8_t m_result = 0;
    std::string m_host;
    int32_t m_port = 0;
    uint32_t m_accountId = 0;
    std::string m_resBasePath;
    std::string m_resVer;
    std::string m_serverVer;
    std::string m_clientDownLoadPath;
};

}  // namespace Zel::Net
