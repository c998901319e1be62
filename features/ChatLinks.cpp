/*
 * Lets chat lines show a sender's server-guild job: one hook finds the job level by character id,
 * the other turns that level into a word id.
 */
#include "features/ChatLinks.h"

#include "crossserver/serverguild/ServerGuildInfo.h"
#include "crossserver/serverguild/ServerGuildLimitData.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "social/chat/ChatLineTemplate.h"

namespace Zel::Features {

void LinkChat() {
    using Chat::View::ChatLineTemplate;
    ChatLineTemplate::serverGuildJobLv = [](uint64_t charId) -> std::optional<uint32_t> {
        const ServerGuild::Model::ServerGuildProxy* guild = ServerGuild::Model::ServerGuildProxy::Instance();
        if (!guild)
            return std::nullopt;
        // A linear search that passes over null entries. No guild and no matching member give the
        // same empty result.
        for (const auto& member : guild->memberInfoList)
            if (member && member->charID == charId)
                return member->jobLv;
        return std::nullopt;
    };
    ChatLineTemplate::serverGuildJobWord = [](uint32_t jobLv) -> uint32_t {
        auto row = ServerGuild::Model::ServerGuildLimitData::GetServerGuildData(jobLv);
        // A level without a row gives 0.
        return row ? row->nameWords : 0;
    };
}

}  // namespace Zel::Features
