/*
 * Takes the login result from one byte of the body.
 */
#include "framework/net/PLoginRet.h"

#include "framework/net/MBinaryReader.h"

namespace Zel::Net {

void PLoginRet::FromBytes(MBinaryReader& reader) {
    m_loginResult = reader.ReadByte();
}

}  // namespace Zel::Net
