/*
 * Serves the rows of three config tables (chapters, star buffs and elite bosses) from caches that
 * belong to the calling thread. Each row type pairs a map from CSV column names to fields with
 * lookups that go through a ConfigTable created on first use. Chapters add an ascending id list,
 * built on demand from their table, which turns a position into an id. That list has to go
 * whenever the chapter table goes, so the chapter Clear() drops both.
 */
#include "modes/uncharted/UnchartedData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Uncharted::Model {

namespace {
// The table is thread_local: the first call on a thread creates it, and Clear() empties the
// calling thread's copy only.
Game::ConfigTable<UnchartedChapterData, int32_t>& Chapters() {
    static thread_local Game::ConfigTable<UnchartedChapterData, int32_t> table(UnchartedChapterData::PATH,
                                                                               UnchartedChapterData::KEY);
    return table;
}
Game::ConfigTable<UnchartedBuffData, int32_t>& Buffs() {
    static thread_local Game::ConfigTable<UnchartedBuffData, int32_t> table(UnchartedBuffData::PATH,
                                                                            UnchartedBuffData::KEY);
    return table;
}
// The optional tells "not built yet" from "built from a table without rows"; an empty vector alone
// could not.
std::optional<std::vector<int32_t>>& SortedIdCache() {
    static thread_local std::optional<std::vector<int32_t>> ids;
    return ids;
}
// Kept beside the chapter cache it was made from, and dropped with it: a refill makes a new one.
const std::vector<int32_t>& SortedIds() {
    auto& ids = SortedIdCache();
    // The second test catches a chapter table that was emptied by another route than
    // UnchartedChapterData::Clear(), where the list would still hold the old ids.
    if (!ids || !Chapters().Loaded()) {
        Game::ConfigCacheRegistry::Register(&ids, std::string(UnchartedChapterData::PATH) + " sorted ids",
                                            [] { SortedIdCache().reset(); });
        // Replaces an old list with an empty one, so the ids pushed next cannot pile up on those
        // of an earlier fill.
        ids.emplace();
        for (const auto& [id, row] : Chapters().All()) ids->push_back(id);
        // The order in which All() yields rows is not relied on. Ids met as 3, 1, 2 end as 1, 2,
        // 3, so GetIdByIndex(0) gives 1 and GetIdByIndex(3) gives 0.
        std::sort(ids->begin(), ids->end(), UnchartedChapterData::CustomSort);
    }
    return *ids;
}
}  // namespace

bool UnchartedChapterData::CustomSort(int32_t a, int32_t b) {
    // Must stay a strict comparison: std::sort needs equal values to compare false both ways, and
    // "<=" would break that.
    return a < b;
}

const Game::CSVBindings<UnchartedChapterData>& UnchartedChapterData::Bindings() {
    using R = UnchartedChapterData;
    // Makes a cell parser for one star chest column. The parser keeps its own copy of the member
    // pointer, because it is stored in the static bindings and outlives this call.
    auto stars = [](std::vector<std::vector<Game::GameResData>> R::*member) {
        return [member](R& row, std::string_view cell) {
            row.*member = Game::CSVCells::ParseGameResDataList(cell, "|", ";");
        };
    };
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"name", &R::nameId},
        {"step", &R::stageCount},
        {"needlv", &R::requiredLevel},
        {"loot", &R::rewardNameId},
        {"heroid", &R::chapterBgHeroId},
        {"mapid", &R::battleMapId},
        {"diff1", &R::rewardItemsDiff1},
        {"diff2", &R::rewardItemsDiff2},
        {"diff3", &R::rewardItemsDiff3},
        {"winword", &R::winWords},
        {"3star", stars(&R::rewardItemsStar3)},
        {"6star", stars(&R::rewardItemsStar6)},
        {"9star", stars(&R::rewardItemsStar9)},
    };
    return bindings;
}

std::shared_ptr<const UnchartedChapterData> UnchartedChapterData::GetDataById(int32_t id) {
    return Chapters().Get(id);
}

int32_t UnchartedChapterData::GetTotalCount() {
    return static_cast<int32_t>(Chapters().All().size());
}

int32_t UnchartedChapterData::GetIdByIndex(int32_t index) {
    const std::vector<int32_t>& ids = SortedIds();
    // A negative index and any index into an empty table also give 0, so callers can use 0 as "no
    // such chapter".
    return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : 0;
}

void UnchartedChapterData::Clear() {
    Chapters().Clear();
    SortedIdCache().reset();
}

const Game::CSVBindings<UnchartedBuffData>& UnchartedBuffData::Bindings() {
    using R = UnchartedBuffData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"prize", &R::requireStarCount},
        {"ICON", &R::iconName},
        {"status",
         [](R& row, std::string_view cell) {
             // One "status" cell fills four property sets at once, which is why this column has a
             // function and not a plain member pointer.
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, row.pdBaseValue, row.pdAddValue,
                                                                      row.pdBasePercent, row.pdAddPercent);
         }},
    };
    return bindings;
}

std::shared_ptr<const UnchartedBuffData> UnchartedBuffData::GetDataById(int32_t id) {
    return Buffs().Get(id);
}

void UnchartedBuffData::Clear() {
    Buffs().Clear();
}

}  // namespace Zel::Uncharted::Model

namespace Zel::UnCharted::Model {

namespace {
// This namespace is spelled UnCharted, with a capital C, and is distinct from Uncharted above. Its
// ids are unsigned, unlike the chapter and buff ids.
Game::ConfigTable<UnchartedEliteData, uint32_t>& Elites() {
    static thread_local Game::ConfigTable<UnchartedEliteData, uint32_t> table(UnchartedEliteData::PATH,
                                                                              UnchartedEliteData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<UnchartedEliteData>& UnchartedEliteData::Bindings() {
    using R = UnchartedEliteData;
    static const Game::CSVBindings<R> bindings = {
        {"ManorID", &R::id},
        {"MapId", &R::mapId},
        {"ChallengeLimit", &R::challengeLimit},
        {"ManorBoss", &R::bossId},
    };
    return bindings;
}

UnchartedEliteData::Dic UnchartedEliteData::GetUnchartedEliteDataDic() {
    Dic rows;
    for (const auto& [id, row] : Elites().All()) rows.push_back(row);
    // UnchartedEliteView::BuildList takes the row before a boss as the one to beat first, so this
    // order is part of the contract. The caller gets its own vector, whose shared pointers keep
    // the rows alive after a Clear().
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return rows;
}

std::shared_ptr<const UnchartedEliteData> UnchartedEliteData::GetUnchartedEliteData(uint32_t id) {
    return Elites().Get(id);
}

void UnchartedEliteData::Clear() {
    Elites().Clear();
}

}  // namespace Zel::UnCharted::Model
