/*
 * Loads the diagram rows of the ghost mode and answers lookups by id, by chapter and by needed
 * ghost item. The column bindings fill each row, with the property and condition cells going
 * through parsers of their own. The chapter and item lookups use two indexes, each built from the
 * whole table on its first query and kept per thread until the config cache registry drops them.
 * Pointers returned from an index stay valid only until that drop.
 */
#include "modes/ghost/GhostZhentuData.h"

#include <optional>
#include <stdexcept>

#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Ghost::Model {

using Game::CSVCells;

namespace {
// One table per thread, created on the thread's first use. Rows are therefore not shared between
// threads through this function.
Game::ConfigTable<GhostZhentuData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<GhostZhentuData, uint32_t> table(GhostZhentuData::PATH,
                                                                           GhostZhentuData::KEY);
    return table;
}

// The indexes follow the table: they are dropped with it on every entry to the game server, so that a new
// table version is not answered from the old indexes.
struct Indexes {
    // An empty optional means not built yet, which differs from built without entries: an empty
    // table is scanned once and not again on every query.
    std::optional<GhostZhentuData::ChapterDic> chapters;
    std::optional<tsl::ordered_map<uint32_t, std::vector<uint32_t>>> items;
};
Indexes& Index() {
    static thread_local Indexes indexes;
    return indexes;
}
// Called whenever one of the indexes is built, so it can run more than once with the same key, the
// address of this thread's Indexes. The callback resets both indexes together and calls Index()
// again, so it acts on the thread it runs on.
void RegisterIndexes() {
    Game::ConfigCacheRegistry::Register(&Index(), "config/ghost_zhentu indexes", [] { Index() = Indexes(); });
}

// Splits at '|' keeping empty groups, so that group k stays the one of level k+1.
std::vector<std::string_view> Groups(std::string_view cell) {
    std::vector<std::string_view> out;
    // Without this check a blank cell would come out as one empty group, that is, as a level
    // without values. The returned views point into the cell's text and must not outlive it.
    if (CSVCells::Trim(cell).empty())
        return out;
    size_t start = 0;
    while (true) {
        // For "a||b" the bars are found at 1 and 2, which gives "a", "" and "b". A bar at the end
        // likewise yields a last empty group.
        const size_t bar = cell.find('|', start);
        out.push_back(
            cell.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return out;
}
}  // namespace

const Game::CSVBindings<GhostZhentuData>& GhostZhentuData::Bindings() {
    using R = GhostZhentuData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"Chapter", &R::chapter},
        {"Catalog", &R::catalog},
        {"CatalogName", &R::catalogName},
        {"ChapterName", &R::ChapterName},
        {"Icon", &R::icon},
        {"UpgradeTime", &R::upgradeTime},
        {"Item", &R::itemList},
        {"Property", [](R& row, std::string_view cell) { row.ParseProperty(cell); }},
        {"Condition", [](R& row, std::string_view cell) { row.conditionDic = ParseRestricData(cell); }},
        {"Ghostuplimit",
         [](R& row, std::string_view cell) {
             // Cleared first so that parsing a row again replaces the sets. An empty group still
             // adds an empty set, which keeps the later sets at their level.
             row.ghostuplimitList.clear();
             for (std::string_view set : Groups(cell)) row.ghostuplimitList.push_back(ParseRestricData(set));
         }},
    };
    return bindings;
}

// A kind listed twice keeps its first position but takes the last value: "1:5;2:3;1:9" gives kind
// 1 with 9, then kind 2 with 3.
RestrictDic GhostZhentuData::ParseRestricData(std::string_view cell) {
    RestrictDic dic;
    for (const auto& [kind, value] : CSVCells::GetPairArrayByString(cell))
        dic[static_cast<Game::EItemUseRestrict>(kind)] = value;
    return dic;
}

// Fills four lists of equal length, one entry per group. The cell holds cumulative values, and the
// per-level steps are derived from them: totals of 10, 25 and 45 give steps of 10, 15 and 20. The
// two growth results of the property parser are not kept.
void GhostZhentuData::ParseProperty(std::string_view cell) {
    zhenTuAddPropertyList.clear();
    zhenTuPercentPropertyList.clear();
    addPerStarList.clear();
    percentPerStarList.clear();
    for (std::string_view group : Groups(cell)) {
        Game::PropertyData base, grow, basePercent, growPercent;
        Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(group, base, grow, basePercent, growPercent);
        zhenTuAddPropertyList.push_back(base);
        zhenTuPercentPropertyList.push_back(basePercent);
    }
    for (size_t k = 0; k < zhenTuAddPropertyList.size(); ++k) {
        // The first level has no predecessor, so its step is its whole value.
        if (k == 0) {
            addPerStarList.push_back(zhenTuAddPropertyList[0]);
            percentPerStarList.push_back(zhenTuPercentPropertyList[0]);
        } else {
            addPerStarList.push_back(zhenTuAddPropertyList[k] - zhenTuAddPropertyList[k - 1]);
            percentPerStarList.push_back(zhenTuPercentPropertyList[k] - zhenTuPercentPropertyList[k - 1]);
        }
    }
}

GhostZhentuData::Ptr GhostZhentuData::GetGhostZhentuData(uint32_t id) {
    return Table().Get(id);
}

// Scans the chapter's rows one after another. An unknown chapter and an unknown catalog both give
// null, so the caller cannot tell them apart.
GhostZhentuData::Ptr GhostZhentuData::GetGhostZhentuData(uint32_t chapterID, uint32_t catologID) {
    const std::vector<Ptr>* rows = GetChapterCatalog(chapterID);
    if (!rows)
        return nullptr;
    for (const Ptr& row : *rows)
        if (row && row->catalog == catologID)
            return row;
    return nullptr;
}

const GhostZhentuData::Dic& GhostZhentuData::GetGhostZhentuDataDic() {
    return Table().All();
}

const GhostZhentuData::ChapterDic& GhostZhentuData::GetChapterGhostZhentuDataDic() {
    Indexes& index = Index();
    if (!index.chapters) {
        RegisterIndexes();
        index.chapters.emplace();
        // Rows whose chapters run 2, 1, 2 give chapter 2 with the first and third row, followed by
        // chapter 1 with the second.
        for (const auto& [id, row] : Table().All()) (*index.chapters)[row->chapter].push_back(row);
    }
    return *index.chapters;
}

// Null for an unknown chapter. The vector belongs to the index, so callers should not keep the
// pointer across a new entry to the game server.
const std::vector<GhostZhentuData::Ptr>* GhostZhentuData::GetChapterCatalog(uint32_t chapterID) {
    const ChapterDic& chapters = GetChapterGhostZhentuDataDic();
    auto it = chapters.find(chapterID);
    return it == chapters.end() ? nullptr : &it->second;
}

uint32_t GhostZhentuData::GetChapterCount() {
    return static_cast<uint32_t>(GetChapterGhostZhentuDataDic().size());
}

// Keyed by the item's subId alone, without regard to its resource type. The first call walks every
// row, and later calls are a single lookup.
const std::vector<uint32_t>* GhostZhentuData::GetToltalActiveGhostMapList(uint32_t ghostID) {
    Indexes& index = Index();
    if (!index.items) {
        RegisterIndexes();
        index.items.emplace();
        for (const auto& [id, row] : Table().All())
            for (const Game::GameResData& item : row->itemList) (*index.items)[item.subId].push_back(row->id);
    }
    auto it = index.items->find(ghostID);
    return it == index.items->end() ? nullptr : &it->second;
}

void GhostZhentuData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Ghost::Model
