/*
 * Looks up rows of the competition task table, either one task by its id or the tasks that share a
 * compareId. Cells arrive through Bindings(), where the reward cell goes through a parser while
 * the others are written straight to fields. The table belongs to the calling thread, so clearing
 * it leaves other threads' tables as they are.
 */
#include "crossserver/godslist/CompareTaskData.h"

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::GodList::Model {

namespace {
Game::ConfigTable<CompareTaskData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<CompareTaskData, uint32_t> table(CompareTaskData::PATH,
                                                                           CompareTaskData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<CompareTaskData>& CompareTaskData::Bindings() {
    using R = CompareTaskData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"CompareId", &R::compareId, ""},
        {"GroupId", &R::groupId, ""},
        {"TitleText", &R::titleText, ""},
        {"DescribeText", &R::describeText, ""},
        {"RankType", &R::rankType, ""},
        {"TargetX", &R::targetX, ""},
        {"Award", [](R& row, std::string_view cell) { row.awards(cell); }, ""},
    };
    return bindings;
}

void CompareTaskData::awards(std::string_view cell) {
    CompareTaskReward = Game::CSVCells::ParseGameResData(cell);
}

const tsl::ordered_map<uint32_t, CompareTaskData::Ptr>& CompareTaskData::GetCompareTaskDataDic() {
    return Table().All();
}

// A Ptr handed out earlier keeps its row alive after this, since ownership is shared; the
// reference from GetCompareTaskDataDic() gives no such hold on the rows.
void CompareTaskData::Clear() {
    Table().Clear();
}

CompareTaskData::Ptr CompareTaskData::GetCompareTaskData(uint32_t id) {
    return Table().Get(id);
}

// Gives the first match in table order, by a scan over the rows. A miss is logged and returns
// null.
CompareTaskData::Ptr CompareTaskData::GetCompareTaskDataByCompareId(uint32_t compareId) {
    for (const auto& [id, row] : Table().All())
        if (row->compareId == compareId)
            return row;
    GameBase::MDebug::LogError("can not find compareId:" + std::to_string(compareId));
    return nullptr;
}

// Unlike the single lookup above, a compareId without tasks is not logged here and gives an empty
// list.
std::vector<CompareTaskData::Ptr> CompareTaskData::GetCompareTaskDataListByCompareId(uint32_t compareId) {
    std::vector<Ptr> rows;
    for (const auto& [id, row] : Table().All())
        if (row->compareId == compareId)
            rows.push_back(row);
    return rows;
}

}  // namespace Zel::GodList::Model
