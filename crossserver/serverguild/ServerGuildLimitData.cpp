/*
 * Reads the rights of each job level through one config table keyed by job level. Single lookups
 * serve the guild and member models, while TopJobLevel scans all rows to find the leader's job.
 */
#include "crossserver/serverguild/ServerGuildLimitData.h"

#include <algorithm>

#include "game/ConfigTable.h"

namespace Zel::ServerGuild::Model {

namespace {
Game::ConfigTable<ServerGuildLimitData, uint32_t>& Table() {
    // Built on first use and kept per thread; the lookups, the full dictionary and Clear on one
    // thread all work on this same table.
    static thread_local Game::ConfigTable<ServerGuildLimitData, uint32_t> table(ServerGuildLimitData::PATH,
                                                                                ServerGuildLimitData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<ServerGuildLimitData>& ServerGuildLimitData::Bindings() {
    using R = ServerGuildLimitData;
    // The text keys are the column names of the config, so they have to match it exactly.
    static const Game::CSVBindings<R> bindings = {
        {"ServerGuildClass", &R::level},
        {"ServerGuildInvite", &R::serverGuildInvite, ""},
        {"ServerGuildPost", &R::serverGuildPost, ""},
        {"ServerGuildNotice", &R::serverGuildNotice, ""},
        {"Numlimit", &R::numlimit, ""},
        {"ServerGuildPromote_1", &R::serverGuildPromote_1, ""},
        {"ServerGuildPromote_2", &R::serverGuildPromote_2, ""},
        {"NameWords", &R::nameWords, ""},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const ServerGuildLimitData>>&
ServerGuildLimitData::GetServerGuildLimitDataDic() {
    return Table().All();
}

std::shared_ptr<const ServerGuildLimitData> ServerGuildLimitData::GetServerGuildData(uint32_t jobLevel) {
    return Table().Get(jobLevel);
}

void ServerGuildLimitData::Clear() {
    Table().Clear();
}

uint32_t ServerGuildLimitData::TopJobLevel() {
    uint32_t top = 0;
    // The map keeps insertion order, not key order, so every key is compared: keys 1, 5, 3 give 5.
    for (const auto& [key, row] : GetServerGuildLimitDataDic()) top = std::max(top, key);
    return top;
}

}  // namespace Zel::ServerGuild::Model
