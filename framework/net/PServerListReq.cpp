/*
 * Serialises the request for the server list; reading one back throws.
 */
#include "framework/net/PServerListReq.h"

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"

namespace Zel::Net {

PServerListReq::PServerListReq(std::string clientVer, std::string svnVer)
    : m_clientVer(std::move(clientVer)), m_svnVer(std::move(svnVer)) {}

// Both terminators and the closing byte are written even when the versions are empty, so a
// default-made request gives 00 00 01.
std::string PServerListReq::ToBytes() const {
    MBinaryWriter writer;
    writer.WriteStringC(m_clientVer);
    writer.WriteStringC(m_svnVer);
    writer.WriteByte(1);
    return writer.ToArray();
}

void PServerListReq::FromBytes(MBinaryReader&) {
    throw NotImplementedError();
}

std::string PServerListReq::ToString() const {
    return std::string("PServerListReq ") + "clientVer=" + m_clientVer + ", " + "svnVer=" + m_svnVer;
}

}  // namespace Zel::Net
