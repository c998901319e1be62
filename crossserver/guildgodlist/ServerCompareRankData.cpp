/*
 * Serves the reward rows of the guild rankings from a config table, singly by id or as the list
 * sharing one RankID. Bindings ties the table's columns to the row's fields, and the lookups all
 * go through the one Table() accessor.
 */
#include "crossserver/guildgodlist/ServerCompareRankData.h"

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::ServerGuildGodList::Model {

namespace {
Game::ConfigTable<ServerCompareRankData, uint32_t>& Table() {
    // Created on a thread's first use and separate for each thread, so Clear empties only the
    // calling thread's table.
    static thread_local Game::ConfigTable<ServerCompareRankData, uint32_t> table(ServerCompareRankData::PATH,
                                                                                 ServerCompareRankData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<ServerCompareRankData>& ServerCompareRankData::Bindings() {
    using R = ServerCompareRankData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"RankID", &R::rankID, ""},
        {"RankIndex", &R::rankIndex, ""},
        {"Awards", [](R& row, std::string_view cell) { row.awards(cell); }, ""},
    };
    return bindings;
}

void ServerCompareRankData::awards(std::string_view cell) {
    // Assigns instead of appending, so reading a cell again does not double the rewards.
    CompareRankReward = Game::CSVCells::ParseGameResData(cell);
}

const tsl::ordered_map<uint32_t, ServerCompareRankData::Ptr>& ServerCompareRankData::CompareRankDataDic() {
    return Table().All();
}

void ServerCompareRankData::Clear() {
    Table().Clear();
}

ServerCompareRankData::Ptr ServerCompareRankData::GetCompareRankData(uint32_t id) {
    Ptr row = Table().Get(id);
    // The miss is logged but null is still returned, so the caller has to check.
    if (!row)
        GameBase::MDebug::LogError("can not find compareRank id:" + std::to_string(id));
    return row;
}

// Scans the whole table and keeps its order; an unknown RankID gives an empty list without a log
// entry.
std::vector<ServerCompareRankData::Ptr> ServerCompareRankData::GetCompareDataListByRankID(uint32_t rankId) {
    std::vector<Ptr> rows;
    for (const auto& [id, row] : Table().All())
        if (row->rankID == rankId)
            rows.push_back(row);
    return rows;
}

}  // namespace Zel::ServerGuildGodList::Model
