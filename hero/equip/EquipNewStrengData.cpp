/*
 * Reads the strengthen costs: one row per level, with twenty cost lists in it. Bindings builds its
 * column list from CostColumnNames, so the position of a name decides which slot of costs it
 * fills, and GetStrengCost reads that slot back by its number counted from 1.
 */
#include "hero/equip/EquipNewStrengData.h"

#include <array>
#include <string>

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
// The cost columns in cost-kind order: an item's StrengCostID n reads the n-th.
constexpr std::array<const char*, EquipNewStrengData::CostColumns> CostColumnNames = {
    "EquipStreng_1",  "EquipStreng_2",  "EquipStreng_3",  "EquipStreng_4",  "EquipStreng_5",
    "EquipStreng_6",  "EquipStreng_7",  "EquipStreng_8",  "EquipStreng_9",  "EquipStreng_10",
    "EquipStreng_11", "EquipStreng_12", "EquipStreng_13", "EquipStreng_14", "EquipStreng_15",
    "EquipStreng_16", "EquipStreng_17", "EquipStreng_18", "EquipStreng_19", "EquipStreng_20",
};

Game::ConfigTable<EquipNewStrengData, uint32_t>& StrengTable() {
    // Each thread builds its own table on its first call.
    static thread_local Game::ConfigTable<EquipNewStrengData, uint32_t> table(EquipNewStrengData::PATH,
                                                                              EquipNewStrengData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipNewStrengData>& EquipNewStrengData::Bindings() {
    using R = EquipNewStrengData;
    static const Game::CSVBindings<R> bindings = [] {
        Game::CSVBindings<R> list = {{"EquipLevel", &R::level}};
        // i is captured by value because the readers run long after this loop ends.
        for (size_t i = 0; i < CostColumnNames.size(); ++i)
            list.emplace_back(
                CostColumnNames[i],
                [i](R& row, std::string_view cell) {
                    row.costs[i] = Game::CSVCellReader<std::vector<Game::GameResData>>::Read(cell);
                },
                "");
        return list;
    }();
    return bindings;
}

std::shared_ptr<const EquipNewStrengData> EquipNewStrengData::GetEquipNewStrengData(uint32_t level) {
    return StrengTable().Get(level);
}

// n = 1 reads costs[0] and n = 20 reads costs[19]; 0 and 21 give null. Testing n < 1 first keeps n
// - 1 from wrapping.
const std::vector<Game::GameResData>* EquipNewStrengData::GetStrengCost(uint32_t n) const {
    if (n < 1 || n > CostColumns || costs[n - 1].empty())
        return nullptr;
    return &costs[n - 1];
}

}  // namespace Zel::Hero::Model
