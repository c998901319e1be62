/*
 * Loads the raid table from its CSV and finds rows by list position or by id. Every lookup goes
 * through GetTeamBattleData, which also registers the id cache for clearing. The list and the
 * cache are thread_local, so each thread reads its own rows, and the two must be emptied together.
 */
#include "battle/team/TeamBattleData.h"

#include <charconv>
#include <unordered_map>

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::TeamBattle::Model {

namespace {
Game::ConfigList<TeamBattleData>& Table() {
    static thread_local Game::ConfigList<TeamBattleData> table(TeamBattleData::PATH);
    return table;
}
// Filled as rows are looked up; emptied with the list.
std::unordered_map<uint32_t, std::shared_ptr<const TeamBattleData>>& ById() {
    static thread_local std::unordered_map<uint32_t, std::shared_ptr<const TeamBattleData>> rows;
    return rows;
}
}  // namespace

const Game::CSVBindings<TeamBattleData>& TeamBattleData::Bindings() {
    using R = TeamBattleData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"name", &R::name},
        {"needlv", &R::needlv},
        {"team", &R::team},
        {"bossid", &R::bossid},
        {"loot", [](R& r, std::string_view cell) { r.reward = Game::CSVCells::ParseGameResData(cell); }},
        {"icon", &R::icon},
        {"explain", &R::explain},
        {"mapid",
         [](R& r, std::string_view cell) {
             uint32_t value = 0;
             auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
             // The whole cell has to be a nonzero number that fits 32 bits. "12" gives 12, while
             // an empty cell, "0", "12a" or an overflowing number gives DefaultMapId.
             r.mapId = (cell.empty() || ec != std::errc() || ptr != cell.data() + cell.size() || value == 0)
                           ? DefaultMapId
                           : value;
         }},
    };
    return bindings;
}

const std::vector<std::shared_ptr<const TeamBattleData>>& TeamBattleData::GetTeamBattleData() {
    // The id cache goes with the list when entering the game server clears the caches.
    Game::ConfigCacheRegistry::Register(&ById(), std::string(PATH) + " by id", [] { ById().clear(); });
    return Table().All();
}

std::shared_ptr<const TeamBattleData> TeamBattleData::GetTeamBattleDataByIndex(uint32_t index) {
    const auto& rows = GetTeamBattleData();
    // An index equal to the row count is already past the end and gives null.
    return index < rows.size() ? rows[index] : nullptr;
}

std::shared_ptr<const TeamBattleData> TeamBattleData::GetTeamBattleDataByid(uint32_t id) {
    const auto& rows = GetTeamBattleData();
    auto& cache = ById();
    if (auto it = cache.find(id); it != cache.end())
        return it->second;
    // Misses are not cached, so an unknown id walks the whole list on each call.
    for (const auto& row : rows)
        if (row->id == id) {
            cache.emplace(id, row);
            return row;
        }
    return nullptr;
}

void TeamBattleData::Clear() {
    Table().Clear();
    // Without this the cached shared pointers would keep old rows alive and go on answering id
    // lookups after a reload.
    ById().clear();
}

uint32_t TeamBattleData::NameWordId() const {
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // Trailing text counts as failure too: "123" gives 123, but "123x" and an empty name give 0
    // and a warning.
    if (ec != std::errc() || ptr != name.data() + name.size()) {
        GameBase::MDebug::LogWarning("raid " + std::to_string(id) + ": name \"" + name + "\" is no word id");
        return 0;
    }
    return value;
}

}  // namespace Zel::TeamBattle::Model
