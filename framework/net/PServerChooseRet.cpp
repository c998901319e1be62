/*
 * Decodes the answer to a server choice, where the first byte decides which fields follow.
 */
#include "framework/net/PServerChooseRet.h"

#include "framework/net/MBinaryReader.h"

namespace Zel::Net {

// Reads must keep this order, since nothing in the body marks the fields. Members outside the
// taken branch keep their earlier values, which are empty or 0 in a new object.
void PServerChooseRet::FromBytes(MBinaryReader& reader) {
    result = reader.ReadByte();
    if (result == 0) {
        host = reader.ReadStringC();
        port = reader.ReadInt32();
        accountId = reader.ReadUInt32();
        resBasePath = reader.ReadStringC();
        resVer = reader.ReadStringC();
    } else if (result == 2) {
        serverVer = reader.ReadStringC();
        clientDownLoadPath = reader.ReadStringC();
    }
}

std::string PServerChooseRet::ToString() const {
    return "PServerChooseRet result=" + std::to_string(result) + ", host=" + host +
           ", port=" + std::to_string(port);
}

}  // namespace Zel::Net
