/*
 * Turns the account login request into its body bytes through an MBinaryWriter; the reading
 * direction always throws.
 */
#include "framework/net/PAccountLoginReq.h"

#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"

namespace Zel::Net {

PAccountLoginReq::PAccountLoginReq(std::string account, std::string pwd, uint16_t platformId)
    : m_account(std::move(account)), m_pwd(std::move(pwd)), m_platformId(platformId) {}

// The call order is the wire layout. Both strings are written with their length in front, so they
// need no terminator.
std::string PAccountLoginReq::ToBytes() const {
    MBinaryWriter writer;
    writer.WriteString(m_account);
    writer.WriteString(m_pwd);
    writer.WriteUInt16(m_platformId);
    return writer.ToArray();
}

void PAccountLoginReq::FromBytes(MBinaryReader&) {
    throw NotImplementedError();
}

// The password is kept out of this text.
std::string PAccountLoginReq::ToString() const {
    return std::string("PAccountLoginReq ") + "account=" + m_account + ", " +
           "platformId=" + std::to_string(m_platformId);
}

}  // namespace Zel::Net
