/*
 * Finds a counter's row in a table of the calling thread and reads a price from its list by count.
 * A result of 0 can mean a missing row, an empty list or a listed price of 0, so callers cannot
 * tell these apart.
 */
#include "game/RefreshData.h"

#include "game/ConfigTable.h"

namespace Zel::Game {

namespace {
ConfigTable<RefreshData, uint32_t>& Table() {
    static thread_local ConfigTable<RefreshData, uint32_t> table(RefreshData::PATH, RefreshData::KEY);
    return table;
}
}  // namespace

const CSVBindings<RefreshData>& RefreshData::Bindings() {
    using R = RefreshData;
    static const CSVBindings<R> bindings = {
        {"RefreshType", &R::refreshType},
        {"RefreshValue", &R::refreshValueArr},
    };
    return bindings;
}

std::shared_ptr<const RefreshData> RefreshData::GetRefreshData(uint32_t type) {
    auto row = Table().Get(type);
    if (!row)
        GameBase::MDebug::Log("can not find id:" + std::to_string(type));
    return row;
}

uint32_t RefreshData::GetrefreshValueArrByIndex(ERefershType type, size_t index) {
    auto row = GetRefreshData(type);
    return row ? row->GetrefreshValueArrByIndex(index) : 0;
}

uint32_t RefreshData::GetrefreshValueArrByIndex(size_t index) const {
    // This test must come first, because back() on an empty vector is undefined.
    if (refreshValueArr.empty())
        return 0;
    // With the list 10;20;50, index 1 gives 20, and index 3 or 7 gives 50.
    return index < refreshValueArr.size() ? refreshValueArr[index] : refreshValueArr.back();
}

void RefreshData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Game
