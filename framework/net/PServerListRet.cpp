/*
 * Decodes the server list on the receiving side and converts its notice later, when somebody first
 * asks for it. FromBytes gathers everything in locals and stores it at the end, so a read that
 * throws leaves the object as it was.
 */
#include "framework/net/PServerListRet.h"

#include <string>

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/MBinaryReader.h"

namespace Zel::Net {

void PServerListRet::FromBytes(MBinaryReader& reader) {
    uint16_t count = reader.ReadUInt16();
    std::vector<ServerData> list;
    list.reserve(count);
    std::string unnamed;
    for (uint16_t i = 0; i < count; ++i) {
        ServerData data;
        data.serverId = reader.ReadUInt16();
        data.serverName = reader.ReadStringC();
        data.canLogin = reader.ReadBoolean();
        const uint8_t status = reader.ReadByte();
        // A status newer than this client keeps the server in the list, in the plain state.
        if (status > static_cast<uint8_t>(EServerStatus::Maintain)) {
            // Collected so that one warning covers the whole reply. Servers 12 and 15, both with
            // status 200, give "12:200, 15:200".
            unnamed +=
                (unnamed.empty() ? "" : ", ") + std::to_string(data.serverId) + ":" + std::to_string(status);
            data.eServerStatus = EServerStatus::Normal;
        } else {
            data.eServerStatus = static_cast<EServerStatus>(status);
        }
        list.push_back(std::move(data));
    }
    std::string note = reader.ReadStringC();
    uint16_t last = reader.ReadUInt16();
    // With an empty list there is no server to fall back on, and the id stays 0.
    if (last == 0 && !list.empty())
        last = list.back().serverId;
    if (!unnamed.empty())
        GameBase::MDebug::LogWarning("server list: statuses this client does not know (server:status " +
                                     unnamed + ") shown as normal");
    m_serverDataList = std::move(list);
    m_note = std::move(note);
    m_lastLoginServerId = last;
}

// The converted text replaces the raw one, and the flag keeps it from being converted a second
// time. The members are mutable because this happens inside a const getter.
const std::string& PServerListRet::Note() const {
    if (!m_noteConverted) {
        m_note = GameBase::Language::Language::GetLanguageFromI18N(m_note, 1);
        m_noteConverted = true;
    }
    return m_note;
}

std::string PServerListRet::ToString() const {
    return "PServerListRet servers=" + std::to_string(m_serverDataList.size()) +
           ", lastLoginServerId=" + std::to_string(m_lastLoginServerId);
}

}  // namespace Zel::Net
