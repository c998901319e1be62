/*
 * Decodes the counted list of server ids.
 */
#include "framework/net/PLastLoginServerListRet.h"

#include "framework/net/MBinaryReader.h"

namespace Zel::Net {

void PLastLoginServerListRet::FromBytes(MBinaryReader& reader) {
    uint16_t count = reader.ReadUInt16();
    // Filled apart and moved in last, so a read that throws midway leaves the previous list.
    std::vector<uint16_t> ids;
    ids.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        ids.push_back(reader.ReadUInt16());
        (void)reader.ReadUInt32();
    }
    m_lastLoginServerList = std::move(ids);
}

}  // namespace Zel::Net
