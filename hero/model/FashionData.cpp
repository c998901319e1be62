/*
 * Maps the fashion table to FashionData and finds rows by fashion id. The two attribute bonuses
 * are bound through HeroTableCells, the plain columns directly.
 */
#include "hero/model/FashionData.h"

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<FashionData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<FashionData, uint32_t> table(FashionData::PATH, FashionData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<FashionData>& FashionData::Bindings() {
    using R = FashionData;
    using C = HeroTableCells;
    // One Bonus entry fills four fields from a single column name, in the order base value, added
    // value, base percent, added percent. Swapping two arguments would still compile, as the four
    // fields have the same type.
    static const Game::CSVBindings<R> bindings = {
        {"FashionID", &R::id},
        {"ItemID", &R::itemID, "0"},
        C::Bonus<R>("Content", &R::contentBaseValue, &R::contentAddValue, &R::contentBasePercent,
                    &R::contentAddPercent),
        C::Bonus<R>("Collect", &R::collectBaseValue, &R::collectAddValue, &R::collectBasePercent,
                    &R::collectAddPercent),
        {"StrengCostItem", &R::strengCostItemID, "0"},
        {"StrengCostNum", &R::strengCostNum, ""},
    };
    return bindings;
}

std::shared_ptr<const FashionData> FashionData::GetFashionData(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
