/*
 * Serialises the choice of a server into a request body; reading one back throws.
 */
#include "framework/net/PServerChooseReq.h"

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"

namespace Zel::Net {

PServerChooseReq::PServerChooseReq(uint16_t serverId, std::string clientVer)
    : m_serverId(serverId), m_clientVer(std::move(clientVer)) {}

// The id has a fixed width and comes first, so the text after it needs only its terminator. Server
// 258 with version "1.0" gives 02 01 31 2E 30 00.
std::string PServerChooseReq::ToBytes() const {
    MBinaryWriter writer;
    writer.WriteUInt16(m_serverId);
    writer.WriteStringC(m_clientVer);
    return writer.ToArray();
}

void PServerChooseReq::FromBytes(MBinaryReader&) {
    throw NotImplementedError();
}

std::string PServerChooseReq::ToString() const {
    return std::string("PServerChooseReq ") + "serverId=" + std::to_string(m_serverId) + ", " +
           "clientVer=" + m_clientVer;
}

}  // namespace Zel::Net
