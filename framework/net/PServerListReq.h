#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// Asks for the server list: cstr clientVer, cstr svnVer, then one byte of value 1.
class PServerListReq final : public IProtocol {
public:
    // Empty; what the registry makes for a frame of this id (whose reading then fails: requests are not
    // read).
    PServerListReq() = default;
    PServerListReq(std::string clientVer, std::string svnVer);

    const std::string& clientVer() const { return m_clientVer; }
    const std::string& svnVer() const { return m_svnVer; }

    std::string ToBytes() const override;
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::SERVER_LIST_REQ; }
    std::string ToString() const override;

private:
    std::string m_clientVer;
    std::string m_svnVer;
};

}  // namespace Zel::Net
