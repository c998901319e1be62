#include "framework/net/PServerListRet.h"

#include <stdexcept>
#include <string>

#include "framework/lang/Language.h"
#include "framework/net/MBinaryReader.h"

namespace Zel::Net {

void PServerListRet::FromBytes(MBinaryReader& reader) {
    uint16_t count = reader.ReadUInt16();
    std::vector<ServerData> list;
    list.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        ServerData data;
        data.serverId = reader.ReadUInt16();
        data.serverName = reader.ReadStringC();
        data.canLogin = reader.ReadBoolean();
        const uint8_t status = reader.ReadByte();
        // Like an enumeration of the game messages, a status outside its values refuses the message.
        if (status > static_cast<uint8_t>(EServerStatus::Maintain))
            throw std::runtime_error("server status " + std::to_string(status) + " out of range");
        data.eServerStatus = static_cast<EServerStatus>(status);
        list.push_back(std::move(data));
    }
    std::string note = reader.ReadStringC();
    uint16_t last = reader.ReadUInt16();
    if (last == 0 && !list.empty())
        last = list.back().serverId;
    m_serverDataList = std::move(list);
    m_note = std::move(note);
    m_lastLoginServerId = last;
}

std::string PServerListRet::Note() const {
    return GameBase::Language::Language::GetLanguageFromI18N(m_note, 1);
}

std::string PServerListRet::ToString() const {
    return "PServerListRet servers=" + std::to_string(m_serverDataList.size()) +
           ", lastLoginServerId=" + std::to_string(m_lastLoginServerId);
}

}  // namespace Zel::Net
