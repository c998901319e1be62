/*
 * Looks up support bonus tiers by id and works out which tier a set of hero levels leads to next.
 * The rows sit in a table that belongs to the calling thread, and the bindings fill each row's
 * fields from its named columns. The tier search reads ids 1 up to the row count, so it depends on
 * numbering without gaps.
 */
#include "campaign/map/CheerData.h"

#include <algorithm>
#include <functional>
#include <string>

#include "framework/log/MDebug.h"

namespace Zel::Map::Model {

using GameBase::MDebug;

thread_local Game::ConfigTable<CheerData, uint32_t> CheerData::_dataDic(CheerData::PATH, CheerData::KEY);

const Game::CSVBindings<CheerData>& CheerData::Bindings() {
    using R = CheerData;
    static const Game::CSVBindings<R> bindings = {
        {"CheerId", &R::id},
        {"CheerLv", &R::requiredLevel},
        {"CheerNum", &R::cheerNum},
        {"Cheerpro", [](R& row, std::string_view cell) { row.propertyString(cell); }},
    };
    return bindings;
}

void CheerData::propertyString(std::string_view cell) {
    Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, pdBaseValue, pdAddValue, pdBasePercent,
                                                             pdAddPercent);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const CheerData>>& CheerData::GetDataDic() {
    return _dataDic.All();
}

std::shared_ptr<const CheerData> CheerData::GetItemData(uint32_t id) {
    return _dataDic.Get(id);
}

// The fallback for an unknown id uses the row count as an id: with 8 rows, id 12 yields row 8. If
// no row carries that number, the one last in table order is taken.
std::shared_ptr<const CheerData> CheerData::GetDataById(uint32_t id) {
    if (auto row = GetItemData(id))
        return row;
    const auto& rows = GetDataDic();
    if (rows.empty())
        return nullptr;
    if (id == 0)
        return rows.begin()->second;
    if (auto last = GetItemData(static_cast<uint32_t>(rows.size())))
        return last;
    return std::prev(rows.end())->second;
}

uint32_t CheerData::GetCount() {
    return static_cast<uint32_t>(GetDataDic().size());
}

uint32_t CheerData::GetNextIdByLevel(std::vector<uint32_t>& levels) {
    const uint32_t n = GetCount();
    std::sort(levels.begin(), levels.end(), std::greater<uint32_t>());
    if (n == 0)
        return 0;
    for (uint32_t id = 1; id <= n; ++id) {
        auto row = GetItemData(id);
        // A gap in the numbering or a tier that asks for no hero can't be judged; such a tier counts as not
        // reached, so no bonus beyond it is granted.
        if (!row) {
            MDebug::LogError("config/cheer: tier " + std::to_string(id) + " missing; later tiers ignored");
            return id;
        }
        if (row->cheerNum == 0) {
            MDebug::LogError("config/cheer: tier " + std::to_string(id) +
                             " has CheerNum 0; later tiers ignored");
            return id;
        }
        // Has to come before the level test, whose index would otherwise run past the end of the
        // list.
        if (row->cheerNum > levels.size())
            return id;
        // With the levels in descending order, entry cheerNum - 1 is the weakest of the best
        // cheerNum heroes. For cheerNum 3 and requiredLevel 20, levels 30, 25, 10 give 10, so this
        // tier is the next one.
        if (levels[row->cheerNum - 1] < row->requiredLevel)
            return id;
    }
    return n;
}

void CheerData::Clear() {
    _dataDic.Clear();
}

}  // namespace Zel::Map::Model
