#include "hero/equip/EquipNewStrengData.h"

#include <string>

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipNewStrengData, uint32_t>& StrengTable() {
    static thread_local Game::ConfigTable<EquipNewStrengData, uint32_t> table(EquipNewStrengData::PATH,
                                                                              EquipNewStrengData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipNewStrengData>& EquipNewStrengData::Bindings() {
    using R = EquipNewStrengData;
    static const Game::CSVBindings<R> bindings = [] {
        Game::CSVBindings<R> list = {{"EquipLevel", &R::level}};
        for (int n = 1; n <= CostColumns; ++n)
            list.emplace_back(
                "EquipStreng_" + std::to_string(n),
                [n](R& row, std::string_view cell) {
                    row.costs[static_cast<size_t>(n - 1)] =
                        Game::CSVCellReader<std::vector<Game::GameResData>>::Read(cell);
                },
                "");
        return list;
    }();
    return bindings;
}

std::shared_ptr<const EquipNewStrengData> EquipNewStrengData::GetEquipNewStrengData(uint32_t level) {
    return StrengTable().Get(level);
}

const std::vector<Game::GameResData>* EquipNewStrengData::GetStrengCost(uint32_t n) const {
    if (n < 1 || n > CostColumns || costs[n - 1].empty())
        return nullptr;
    return &costs[n - 1];
}

}  // namespace Zel::Hero::Model
