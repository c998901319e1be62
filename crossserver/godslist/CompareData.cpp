/*
 * Loads the competition table on first use and answers questions about its calendar and rows. The
 * table and the extent derived from it, the last day and the loop length, are kept per thread and
 * must stay in step. Lookups therefore go through GetCompareDataDic, which computes the extent
 * right after loading, and Clear drops both together.
 */
#include "crossserver/godslist/CompareData.h"

#include "framework/log/MDebug.h"
#include "game/ConfigTable.h"

namespace Zel::GodList::Model {

using GameBase::MDebug;

namespace {
Game::ConfigTable<CompareData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<CompareData, uint32_t> table(CompareData::PATH, CompareData::KEY);
    return table;
}
CompareExtent& Extent() {
    static thread_local CompareExtent extent;
    return extent;
}
}  // namespace

// One list serves all threads, as it holds column names and member pointers but no row data.
const Game::CSVBindings<CompareData>& CompareData::Bindings() {
    using R = CompareData;
    static const Game::CSVBindings<R> bindings = {
        {"CompareId", &R::compareId},
        {"Name", &R::name, ""},
        {"Type", &R::type, ""},
        {"HaveRank", &R::haveRank, ""},
        {"fuctionid", &R::fuctionid, ""},
        {"TimeBegin", &R::timeBegin, ""},
        {"TimeEnd", &R::timeEnd, ""},
        {"RwdTimeBegin", &R::rwdTimeBegin, ""},
        {"RwdTimeEnd", &R::rwdTimeEnd, ""},
        {"RankID", &R::RankID, ""},
        {"Describe", &R::describe, ""},
        {"loopDays", &R::loopDays, ""},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, CompareData::Ptr>& CompareData::GetCompareDataDic() {
    if (!Table().Loaded()) {
        Table().All();
        GetMaxDay();
    }
    return Table().All();
}

void CompareData::Clear() {
    Table().Clear();
    Extent() = {};
}

// Reads the table directly because GetCompareDataDic itself calls this method while loading.
void CompareData::GetMaxDay() {
    Extent() = ExtentOf(Table().All());
}

uint32_t CompareData::MaxDay() {
    GetCompareDataDic();
    return Extent().maxDay;
}

// A loop length of 0 counts as not yet computed and is worked out again from the rows.
uint32_t CompareData::GetLoopDay() {
    GetCompareDataDic();
    if (Extent().loopDay == 0)
        GetMaxDay();
    return Extent().loopDay;
}

CompareData::Schedule CompareData::GetCompareDataListByTime(int64_t seconds) {
    // Must come before Extent() is read: this call fills it on first use.
    const auto& rows = GetCompareDataDic();
    return RunCompareSchedule(rows, Extent(), seconds, PATH);
}

CompareData::Ptr CompareData::GetCompareData(uint32_t compareId) {
    GetCompareDataDic();
    Ptr row = Table().Get(compareId);
    if (!row)
        MDebug::LogError("can not find compareId id:" + std::to_string(compareId));
    return row;
}

// Returns the first match in table order. A row never pairs with itself, and a row without a
// partner gives null and a logged error.
CompareData::Ptr CompareData::GetCompareDataByRankId(const CompareData& row) {
    for (const auto& [id, other] : GetCompareDataDic())
        if (other->RankID == row.RankID && other->compareId != row.compareId)
            return other;
    MDebug::LogError("can not find compareData RankID:" + std::to_string(row.RankID));
    return nullptr;
}

}  // namespace Zel::GodList::Model
