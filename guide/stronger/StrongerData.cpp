/*
 * Reads the table of ways to grow stronger and answers queries on it. Every query goes through one
 * ConfigTable, and the list queries scan it in table order, so row order decides display order.
 */
#include "guide/stronger/StrongerData.h"

#include <algorithm>

#include "game/ConfigTable.h"

namespace Zel::Stronger::Model {

namespace {
Game::ConfigTable<StrongerData, uint32_t>& Table() {
    // One table per thread: Clear empties only the calling thread's copy.
    static thread_local Game::ConfigTable<StrongerData, uint32_t> table(StrongerData::PATH,
                                                                        StrongerData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<StrongerData>& StrongerData::Bindings() {
    using R = StrongerData;
    static const Game::CSVBindings<R> bindings = {
        {"StrongerID", &R::id},      {"StrongerType", &R::StrongerType, "0"}, {"Stars", &R::Stars, "0"},
        {"Name", &R::Name, "0"},     {"Funtion", &R::FuntionID, "0"},         {"Value", &R::Value, "0"},
        {"Isshow", &R::Isshow, "0"},
    };
    return bindings;
}

const StrongerData::Map& StrongerData::GetDataDic() {
    return Table().All();
}

StrongerData::Row StrongerData::GetItemData(uint32_t id) {
    return Table().Get(id);
}

int32_t StrongerData::GetCount() {
    return static_cast<int32_t>(GetDataDic().size());
}

void StrongerData::Clear() {
    Table().Clear();
}

// Keeps the first appearance of each type, so rows of types 2, 1, 2 give {2, 1}. Hidden rows count
// too.
std::vector<uint32_t> StrongerData::GetTypeList() {
    std::vector<uint32_t> types;
    for (const auto& [id, row] : GetDataDic())
        if (std::find(types.begin(), types.end(), row->StrongerType) == types.end())
            types.push_back(row->StrongerType);
    return types;
}

// A type with no shown rows gives an empty list, not an error.
std::vector<StrongerData::Row> StrongerData::GetShownRows(uint32_t type) {
    std::vector<Row> rows;
    for (const auto& [id, row] : GetDataDic())
        if (row->StrongerType == type && row->Isshow == SHOWN)
            rows.push_back(row);
    return rows;
}

}  // namespace Zel::Stronger::Model
