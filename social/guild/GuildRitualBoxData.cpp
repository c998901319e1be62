/*
 * Reads the ritual chest table and finds the row for a guild level. The table and the highest
 * level are kept per thread, and the level is worked out from the table on first need, so both
 * must be dropped together.
 */
#include "social/guild/GuildRitualBoxData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Guild::Model {

namespace {
using Game::CSVCells;

Game::ConfigTable<GuildRitualBoxData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<GuildRitualBoxData, uint32_t> table(GuildRitualBoxData::PATH,
                                                                              GuildRitualBoxData::KEY);
    return table;
}
}  // namespace

thread_local std::optional<uint32_t> GuildRitualBoxData::_maxConfigLevel;

const Game::CSVBindings<GuildRitualBoxData>& GuildRitualBoxData::Bindings() {
    using R = GuildRitualBoxData;
    static const Game::CSVBindings<R> bindings = {
        {"Guildlevel", &R::guildLevel},
        {"maxscore", &R::maxscore, "0"},
        {"score",
         [](R& r, std::string_view cell) {
             r.scores.clear();
             // Blank pieces are skipped and unreadable ones become 0, so "20::x:80" yields 20, 0,
             // 80. A skipped piece shifts the later thresholds one chest forward, a 0 keeps them
             // in place.
             for (std::string_view piece : CSVCells::Split(cell, ":")) {
                 if (CSVCells::Trim(piece).empty())
                     continue;
                 r.scores.push_back(CSVCells::TryParse<uint32_t>(CSVCells::Trim(piece)).value_or(0));
             }
         },
         ""},
        {"GuildRitualreward",
         [](R& r, std::string_view cell) {
             r.rewards.clear();
             // Each group adds an entry even if it parses to no rewards, which keeps the entries
             // in the order of the chests.
             for (std::string_view group : CSVCells::Split(cell, "|"))
                 r.rewards.push_back(CSVCells::ParseGameResData(group));
         },
         ""},
    };
    return bindings;
}

uint32_t GuildRitualBoxData::MaxConfigLevel() {
    if (!_maxConfigLevel) {
        // A content reload clears the table; the level is found again with it.
        Game::ConfigCacheRegistry::Register(&_maxConfigLevel, std::string(PATH) + " highest level",
                                            [] { _maxConfigLevel.reset(); });
        uint32_t highest = 0;
        for (const auto& [level, row] : Table().All()) highest = std::max(highest, level);
        _maxConfigLevel = highest;
    }
    return *_maxConfigLevel;
}

std::shared_ptr<const GuildRitualBoxData> GuildRitualBoxData::GetData(uint32_t guildLevel) {
    auto& table = Table();
    if (table.All().empty())
        return nullptr;
    const uint32_t highest = MaxConfigLevel();
    // With rows 1, 3 and 5, level 0 reads row 1, level 9 is cut to 5, and level 4 has no row and
    // falls to the search below, which finds 3.
    const uint32_t level = guildLevel == 0 ? 1 : std::min(guildLevel, highest);
    if (auto row = table.Get(level))
        return row;
    // A table with gaps: the nearest lower row, else the first.
    std::shared_ptr<const GuildRitualBoxData> best;
    for (const auto& [key, row] : table.All())
        if (key <= level && (!best || key > best->guildLevel))
            best = row;
    return best ? best : table.All().begin()->second;
}

void GuildRitualBoxData::Clear() {
    // The cached level is reset along with the table, or GetData would go on limiting levels by
    // the old rows.
    Table().Clear();
    _maxConfigLevel.reset();
}

}  // namespace Zel::Guild::Model
