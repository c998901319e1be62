/*
 * Answers which tabs a seven-day event shows, by day, by tab or by both. Bindings() fills the rows
 * from the table's columns, and the lookups walk the same list and compare the event type through
 * SameType. Single lookups stop at the first match, while the lookup by day collects all its
 * matches.
 */
#include "economy/sevendays/SevendaysTabsData.h"

#include "game/ConfigTable.h"

namespace Zel::SevendaysAward::Model {

namespace {
Game::ConfigList<SevendaysTabsData>& _sevendaysTabsDataList() {
    static thread_local Game::ConfigList<SevendaysTabsData> table(SevendaysTabsData::PATH);
    return table;
}
// The unsigned column is widened to 64 bits before the comparison, so a negative typeId matches no
// row. Compared as 32-bit values, -1 would equal 4294967295.
bool SameType(const SevendaysTabsData& row, int32_t typeId) {
    return static_cast<int64_t>(row.typeID) == typeId;
}
}  // namespace

const Game::CSVBindings<SevendaysTabsData>& SevendaysTabsData::Bindings() {
    using R = SevendaysTabsData;
    static const Game::CSVBindings<R> bindings = {
        {"TabId", &R::tabId},
        {"Day", &R::dayId},
        {"TabName", &R::tabNameUIWord},
        {"TypeID", &R::typeID},
    };
    return bindings;
}

const std::vector<std::shared_ptr<const SevendaysTabsData>>& SevendaysTabsData::GetSevendaysTabsData() {
    return _sevendaysTabsDataList().All();
}

std::shared_ptr<const SevendaysTabsData> SevendaysTabsData::GetSevendaysTabsData(uint32_t dayID,
                                                                                 uint32_t tabId,
                                                                                 int32_t typeId) {
    for (const auto& row : _sevendaysTabsDataList().All())
        if (row->dayId == dayID && row->tabId == tabId && SameType(*row, typeId))
            return row;
    // Callers must expect null when no row has this day, tab and type.
    return nullptr;
}

// The day is not compared: if a type repeats a tab id on several days, the earliest row in the
// file is returned.
std::shared_ptr<const SevendaysTabsData> SevendaysTabsData::GetSevendaysTabsDataByTabId(uint32_t tabId,
                                                                                        int32_t typeId) {
    for (const auto& row : _sevendaysTabsDataList().All())
        if (row->tabId == tabId && SameType(*row, typeId))
            return row;
    return nullptr;
}

std::vector<std::shared_ptr<const SevendaysTabsData>> SevendaysTabsData::GetSevendaysDataByDay(
    uint32_t dayID, int32_t typeId) {
    // Stays empty when the day has no tabs for this type.
    std::vector<std::shared_ptr<const SevendaysTabsData>> out;
    for (const auto& row : _sevendaysTabsDataList().All())
        if (row->dayId == dayID && SameType(*row, typeId))
            out.push_back(row);
    return out;
}

void SevendaysTabsData::Clear() {
    _sevendaysTabsDataList().Clear();
}

}  // namespace Zel::SevendaysAward::Model
