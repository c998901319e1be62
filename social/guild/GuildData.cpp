/*
 * Looks up guild level rows in a config table that is built on first use, one per thread. Clear
 * therefore empties only the calling thread's table.
 */
#include "social/guild/GuildData.h"

#include "game/ConfigTable.h"

namespace Zel::Guild::Model {

namespace {
Game::ConfigTable<GuildData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<GuildData, uint32_t> table(GuildData::PATH, GuildData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<GuildData>& GuildData::Bindings() {
    using R = GuildData;
    static const Game::CSVBindings<R> bindings = {
        {"GuildLv", &R::guildLevel},
        {"GuildExp", &R::guildExp, "0"},
        {"GuildNum", &R::guildMemberLimit, "0"},
        {"GuildMapID", &R::guildMapID, "0"},
    };
    return bindings;
}

std::shared_ptr<const GuildData> GuildData::GetGuildData(uint32_t level) {
    auto& table = Table();
    if (auto row = table.Get(level))
        return row;
    const size_t rows = table.All().size();
    if (rows == 0)
        return nullptr;
    if (level == 0)
        return table.Get(1) ? table.Get(1) : table.All().begin()->second;
    // With keys 1 to 10, level 12 misses above and takes key 10 here. The last element is the
    // fallback when the keys have gaps and no row is keyed by the row count.
    if (auto last = table.Get(static_cast<uint32_t>(rows)))
        return last;
    return std::prev(table.All().end())->second;
}

size_t GuildData::Count() {
    return Table().All().size();
}

void GuildData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Guild::Model
