/*
 * Serves level rows from one config table kept per thread, so lookups, the level count and Clear()
 * all work on the same copy.
 */
#include "modes/crusade/CrusadeData.h"

#include "game/ConfigTable.h"

namespace Zel::Crusade::Model {

namespace {
Game::ConfigTable<CrusadeData, uint32_t>& Rows() {
    // thread_local gives each thread its own table, built on its first call, so Clear() on one
    // thread leaves the rows of the others alone.
    static thread_local Game::ConfigTable<CrusadeData, uint32_t> table(CrusadeData::PATH, CrusadeData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<CrusadeData>& CrusadeData::Bindings() {
    using R = CrusadeData;
    static const Game::CSVBindings<R> bindings = {
        {"CrusadeID", &R::crusadeID},
        {"MapID", &R::mapID},
    };
    return bindings;
}

const CrusadeData::Dic& CrusadeData::GetCrusadeDataDic() {
    return Rows().All();
}

std::shared_ptr<const CrusadeData> CrusadeData::GetCrusadeData(uint32_t crusadeID) {
    const Dic& rows = GetCrusadeDataDic();
    auto it = rows.find(crusadeID);
    return it == rows.end() ? nullptr : it->second;
}

uint32_t CrusadeData::GetTotalCount() {
    return static_cast<uint32_t>(GetCrusadeDataDic().size());
}

void CrusadeData::Clear() {
    Rows().Clear();
}

}  // namespace Zel::Crusade::Model
