/*
 * Supplies the config rows of featured boxes from a table that is built on first use and keyed by
 * box id, with each column bound to a field by its header name.
 */
#include "economy/lottery/HotData.h"

#include "game/ConfigTable.h"

namespace Zel::Lottery::Model {

namespace {
// The table is thread_local, so each thread that asks builds its own copy, and Clear empties only
// the calling thread's.
Game::ConfigTable<HotData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<HotData, uint32_t> table(HotData::PATH, HotData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<HotData>& HotData::Bindings() {
    using R = HotData;
    static const Game::CSVBindings<R> bindings = {
        {"BoxID", &R::boxId},
        {"Icon", &R::strIcon},
        {"CollectiveDrawings", &R::strAtlas},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const HotData>>& HotData::GetHotData() {
    return Table().All();
}

std::shared_ptr<const HotData> HotData::GetHotData(uint32_t uiId) {
    return Table().Get(uiId);
}

void HotData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Lottery::Model
