#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// The chosen server: uint16 serverId, cstr clientVer.
class PServerChooseReq final : public IProtocol {
public:
    // Empty; what the registry makes for a frame of this id (whose reading then fails: requests are not
    // read).
    PServerChooseReq() = default;
    PServerChooseReq(uint16_t serverId, std::string clientVer);

    uint16_t serverId() const { return m_serverId; }
    const std::string& clientVer() const { return m_clientVer; }

    std::string ToBytes() const override;
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::SERVER_CHOOSE_REQ; }
    std::string ToString() const override;

private:
    uint16_t m_serverId = 0;
    std::string m_clientVer;
};

}  // namespace Zel::Net
