/*
 * Serialises the platform login request: the constructor takes over the seven values, and ToBytes
 * writes them through an MBinaryWriter into a body without any frame header. Reading is refused
 * with an exception.
 */
#include "framework/net/PPlateformLoginReq.h"

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"

namespace Zel::Net {

PPlateformLoginReq::PPlateformLoginReq(std::string uid, std::string platformToken, uint16_t platformId,
                                       std::string deviceName, std::string deviceVer, std::string openUdid,
                                       std::string appleUdid)
    : m_uid(std::move(uid)),
      m_platformToken(std::move(platformToken)),
      m_platformId(platformId),
      m_deviceName(std::move(deviceName)),
      m_deviceVer(std::move(deviceVer)),
      m_openUdid(std::move(openUdid)),
      m_appleUdid(std::move(appleUdid)) {}

// No field carries a tag or a length, so order alone tells them apart. Each string ends at its
// first zero byte, so the values must not contain one; an empty string still takes its single 0
// byte, which keeps the later fields in place.
std::string PPlateformLoginReq::ToBytes() const {
    MBinaryWriter writer;
    writer.WriteStringC(m_uid);
    writer.WriteStringC(m_platformToken);
    writer.WriteUInt16(m_platformId);
    writer.WriteStringC(m_deviceName);
    writer.WriteStringC(m_deviceVer);
    writer.WriteStringC(m_openUdid);
    writer.WriteStringC(m_appleUdid);
    return writer.ToArray();
}

void PPlateformLoginReq::FromBytes(MBinaryReader&) {
    throw NotImplementedError();
}

// The platform token is left out of this text, while the uid and the device identifiers are in it.
std::string PPlateformLoginReq::ToString() const {
    return std::string("PPlateformLoginReq ") + "uid=" + m_uid + ", " +
           "platformId=" + std::to_string(m_platformId) + ", " + "deviceName=" + m_deviceName + ", " +
           "deviceVer=" + m_deviceVer + ", " + "openUdid=" + m_openUdid + ", " + "appleUdid=" + m_appleUdid;
}

}  // namespace Zel::Net
