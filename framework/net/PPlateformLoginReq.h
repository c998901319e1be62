#pragma once

#include <cstdint>
#include <string>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// The platform-account login: cstr uid, cstr platformToken, uint16 platformId, cstr deviceName, cstr
// deviceVer, cstr openUdid, cstr appleUdid.
class PPlateformLoginReq final : public IProtocol {
public:
    // Empty; what the registry makes for a frame of this id (whose reading then fails: requests are not
    // read).
    PPlateformLoginReq() = default;
    PPlateformLoginReq(std::string uid, std::string platformToken, uint16_t platformId,
                       std::string deviceName, std::string deviceVer, std::string openUdid,
                       std::string appleUdid);

    const std::string& uid() const { return m_uid; }
    const std::string& platformToken() const { return m_platformToken; }
    uint16_t platformId() const { return m_platformId; }
    const std::string& deviceName() const { return m_deviceName; }
    const std::string& deviceVer() const { return m_deviceVer; }
    const std::string& openUdid() const { return m_openUdid; }
    const std::string& appleUdid() const { return m_appleUdid; }

    std::string ToBytes() const override;
    void FromBytes(MBinaryReader& reader) override;
    EProtocolId GetProtocolId() const override { return EProtocolId::PLATFORM_LOGIN_REQ; }
    std::string ToString() const override;

private:
    std::string m_uid;
    std::string m_platformToken;
    uint16_t m_platformId = 0;
    std::string m_deviceName;
    std::string m_deviceVer;
    std::string m_openUdid;
    std::string m_appleUdid;
};

}  // namespace Zel::Net
