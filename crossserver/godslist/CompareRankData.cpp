/*
 * Looks up rows of the ranked competition's reward table by id or by ranking. The lookups go
 * through Table(), whose ConfigTable reads cells with Bindings(), and rows come back as shared
 * pointers to const.
 */
#include "crossserver/godslist/CompareRankData.h"

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::GodList::Model {

namespace {
Game::ConfigTable<CompareRankData, uint32_t>& Table() {
    // One table per thread: Clear() empties just the calling thread's copy, and a row pointer from
    // one thread is not the object another thread sees.
    static thread_local Game::ConfigTable<CompareRankData, uint32_t> table(CompareRankData::PATH,
                                                                           CompareRankData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<CompareRankData>& CompareRankData::Bindings() {
    using R = CompareRankData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"RankID", &R::rankID, ""},
        {"RankIndex", &R::rankIndex, ""},
        {"Awards", [](R& row, std::string_view cell) { row.awards(cell); }, ""},
    };
    return bindings;
}

void CompareRankData::awards(std::string_view cell) {
    CompareRankReward = Game::CSVCells::ParseGameResData(cell);
}

const tsl::ordered_map<uint32_t, CompareRankData::Ptr>& CompareRankData::CompareRankDataDic() {
    return Table().All();
}

void CompareRankData::Clear() {
    Table().Clear();
}

CompareRankData::Ptr CompareRankData::GetCompareRankData(uint32_t id) {
    Ptr row = Table().Get(id);
    // An unknown id is logged and still returned as null, so callers must test the pointer.
    if (!row)
        GameBase::MDebug::LogError("can not find compareRank id:" + std::to_string(id));
    return row;
}

std::vector<CompareRankData::Ptr> CompareRankData::GetCompareDataListByRankID(uint32_t rankId) {
    std::vector<Ptr> rows;
    // Rows keep the table's order; with rankID 3, 5, 3, asking for 3 gives the first and third. No
    // match gives an empty list without a log line.
    for (const auto& [id, row] : Table().All())
        if (row->rankID == rankId)
            rows.push_back(row);
    return rows;
}

}  // namespace Zel::GodList::Model
