/*
 * Loads two config tables, one of titles by win count and one of ranking rewards, and serves their
 * rows by position. Both go through the same lazy cache: the first access reads, binds and sorts
 * the table, and later ones reuse the list until it is cleared. The caches are per thread, so each
 * thread that asks loads its own copy.
 */
#include "crossserver/teamwar/ServerTeamData.h"

#include <optional>

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"

namespace Zel::ServerTeamWar::Model {

namespace {
// An unset optional means not loaded yet; a set but empty list means loaded without rows.
template <class Row>
using Sorted = std::optional<std::vector<std::shared_ptr<const Row>>>;

// The table read in file order and sorted once by `key`; cleared with the other config caches.
template <class Row, class Key>
const std::vector<std::shared_ptr<const Row>>& SortedRows(Sorted<Row>& cache, Key key) {
    if (!cache) {
        Game::ConfigCacheRegistry::Register(&cache, Row::PATH, [&cache] { cache.reset(); });
        // Set before reading, so a missing or unreadable table leaves an empty list. It is then
        // not read again on each access, only after the cache is cleared.
        cache.emplace();
        Game::CSVTable table;
        std::optional<std::string> text = Game::CSVTable::LoadText(Row::PATH);
        if (!text)
            GameBase::MDebug::LogWarning(std::string("config table ") + Row::PATH + " not found");
        else if (table.Load(Row::PATH, *text))
            if (auto rows = table.Bind<Row>(Row::Bindings()))
                cache = std::move(*rows);
        Engine::SafeSort(*cache, [key](const auto& a, const auto& b) { return key(*a) < key(*b); });
    }
    return *cache;
}

Sorted<ServerTeamData>& Titles() {
    static thread_local Sorted<ServerTeamData> _serverTeamDataList;
    return _serverTeamDataList;
}
Sorted<ServerTeamRankingData>& Rewards() {
    static thread_local Sorted<ServerTeamRankingData> _serverTeamRankingDataList;
    return _serverTeamRankingDataList;
}

// The index is a position in the sorted list, not an id or rank. Negative or too large values give
// null.
template <class Row>
std::shared_ptr<const Row> At(const std::vector<std::shared_ptr<const Row>>& rows, int index) {
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)]
                                                                  : nullptr;
}
}  // namespace

const Game::CSVBindings<ServerTeamData>& ServerTeamData::Bindings() {
    using R = ServerTeamData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"wincount", &R::winTimes},
        {"name", &R::nameId},
        {"property", [](R& row, std::string_view cell) { row.propString(cell); }, ""},
    };
    return bindings;
}

// One cell fills four members: base and added values, and base and added percentages.
void ServerTeamData::propString(std::string_view cell) {
    Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, pdBaseValue, pdAddValue, pdBasePercent,
                                                             pdAddPercent);
}

// The reference is valid only until the cache is cleared. Rows taken as shared pointers outlive
// that.
const std::vector<std::shared_ptr<const ServerTeamData>>& ServerTeamData::GetServerTeamDataDic() {
    return SortedRows(Titles(), [](const ServerTeamData& r) { return r.winTimes; });
}

int ServerTeamData::GetTotalCount() {
    return static_cast<int>(GetServerTeamDataDic().size());
}

std::shared_ptr<const ServerTeamData> ServerTeamData::GetDataByIndex(int index) {
    return At(GetServerTeamDataDic(), index);
}

// Returns the nameId of the title with the highest win count reached, not a row id. With
// thresholds 1, 3, 5 and 10, 7 wins pick the row for 5. Below the lowest threshold the first row
// still applies; an empty table gives 0.
uint32_t ServerTeamData::GetCurrentRankId(uint32_t wins) {
    const auto& rows = GetServerTeamDataDic();
    if (rows.empty())
        return 0;
    const ServerTeamData* chosen = rows[0].get();
    if (wins == 0)
        return chosen->nameId;
    // The strict comparison keeps the earlier row when two share a win count.
    for (size_t k = 1; k < rows.size(); ++k)
        if (rows[k]->winTimes <= wins && rows[k]->winTimes > chosen->winTimes)
            chosen = rows[k].get();
    return chosen->nameId;
}

// Drops the calling thread's list; the next access reads the table again.
void ServerTeamData::Clear() {
    Titles().reset();
}

const Game::CSVBindings<ServerTeamRankingData>& ServerTeamRankingData::Bindings() {
    using R = ServerTeamRankingData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"rank", &R::rank},
        {"type", &R::type, "0"},
        {"onlineprize", [](R& row, std::string_view cell) { row.rewardString(cell); }, ""},
    };
    return bindings;
}

// Replaces the row's reward list with the items parsed from the cell.
void ServerTeamRankingData::rewardString(std::string_view cell) {
    rewardItems = Game::CSVCells::ParseGameResData(cell);
}

const std::vector<std::shared_ptr<const ServerTeamRankingData>>&
ServerTeamRankingData::GetServerTeamRankingDataDic() {
    return SortedRows(Rewards(), [](const ServerTeamRankingData& r) { return r.rank; });
}

int ServerTeamRankingData::GetTotalCount() {
    return static_cast<int>(GetServerTeamRankingDataDic().size());
}

// Position 0 is the row with the smallest rank value.
std::shared_ptr<const ServerTeamRankingData> ServerTeamRankingData::GetDataByIndex(int index) {
    return At(GetServerTeamRankingDataDic(), index);
}

void ServerTeamRankingData::Clear() {
    Rewards().reset();
}

}  // namespace Zel::ServerTeamWar::Model
