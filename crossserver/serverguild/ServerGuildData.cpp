/*
 * Reads the guild level rows through one config table keyed by level, which the dictionary, the
 * single lookup and Clear all share.
 */
#include "crossserver/serverguild/ServerGuildData.h"

#include "game/ConfigTable.h"

namespace Zel::ServerGuild::Model {

namespace {
Game::ConfigTable<ServerGuildData, uint32_t>& Table() {
    // The table is built on first use and belongs to the calling thread, so Clear empties that
    // thread's table and no other.
    static thread_local Game::ConfigTable<ServerGuildData, uint32_t> table(ServerGuildData::PATH,
                                                                           ServerGuildData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<ServerGuildData>& ServerGuildData::Bindings() {
    using R = ServerGuildData;
    // Ties each column name to the field it fills; a renamed column or field has to be changed
    // here too.
    static const Game::CSVBindings<R> bindings = {
        {"ServerGuildLv", &R::level},
        {"ServerGuildExp", &R::exp, ""},
        {"ServerGuildNum", &R::numLimit, ""},
        {"ServerGuildFund", &R::gold, ""},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const ServerGuildData>>&
ServerGuildData::GetServerGuildDataDic() {
    return Table().All();
}

std::shared_ptr<const ServerGuildData> ServerGuildData::GetServerGuildData(uint32_t level) {
    return Table().Get(level);
}

void ServerGuildData::Clear() {
    Table().Clear();
}

}  // namespace Zel::ServerGuild::Model
