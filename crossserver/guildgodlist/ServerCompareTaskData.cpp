/*
 * Serves the task rows of the guild competitions from a config table, by their own id or by the
 * competition they belong to. The proxy takes the list form to fill each task group when it
 * rebuilds the day's state.
 */
#include "crossserver/guildgodlist/ServerCompareTaskData.h"

#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::ServerGuildGodList::Model {

namespace {
Game::ConfigTable<ServerCompareTaskData, uint32_t>& Table() {
    // Each thread holds its own table, so rows fetched on one thread are different objects from
    // those fetched on another.
    static thread_local Game::ConfigTable<ServerCompareTaskData, uint32_t> table(ServerCompareTaskData::PATH,
                                                                                 ServerCompareTaskData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<ServerCompareTaskData>& ServerCompareTaskData::Bindings() {
    using R = ServerCompareTaskData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},
        {"CompareId", &R::compareId, ""},
        {"GroupId", &R::groupId, ""},
        {"TitleText", &R::titleText, ""},
        {"DescribeText", &R::describeText, ""},
        {"TargetX", &R::targetX, ""},
        {"Points", &R::points, ""},
        {"Award", [](R& row, std::string_view cell) { row.awards(cell); }, ""},
    };
    return bindings;
}

void ServerCompareTaskData::awards(std::string_view cell) {
    // The cell needs parsing into a list, which is why its binding goes through a function instead
    // of a member pointer.
    CompareTaskReward = Game::CSVCells::ParseGameResData(cell);
}

const tsl::ordered_map<uint32_t, ServerCompareTaskData::Ptr>& ServerCompareTaskData::GetCompareTaskDataDic() {
    return Table().All();
}

void ServerCompareTaskData::Clear() {
    Table().Clear();
}

ServerCompareTaskData::Ptr ServerCompareTaskData::GetCompareTaskData(uint32_t id) {
    // Unlike the lookup by competition, a miss is not logged here.
    return Table().Get(id);
}

ServerCompareTaskData::Ptr ServerCompareTaskData::GetCompareTaskDataByCompareId(uint32_t compareId) {
    // Several tasks can share a competition; the first in table order wins.
    for (const auto& [id, row] : Table().All())
        if (row->compareId == compareId)
            return row;
    GameBase::MDebug::LogError("can not find compareId:" + std::to_string(compareId));
    return nullptr;
}

std::vector<ServerCompareTaskData::Ptr> ServerCompareTaskData::GetCompareTaskDataListByCompareId(
    uint32_t compareId) {
    // No match gives an empty list, silently, so a competition without tasks ends up with an empty
    // group.
    std::vector<Ptr> rows;
    for (const auto& [id, row] : Table().All())
        if (row->compareId == compareId)
            rows.push_back(row);
    return rows;
}

}  // namespace Zel::ServerGuildGodList::Model
