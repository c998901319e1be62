/*
 * Maps the fate table to FateData and finds rows by fate id, with the two attribute columns bound
 * through HeroTableCells.
 */
#include "hero/model/FateData.h"

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<FateData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<FateData, uint32_t> table(FateData::PATH, FateData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<FateData>& FateData::Bindings() {
    using R = FateData;
    // The fixed amounts and the percentages come from separate columns into fields of the same
    // type, so a mix-up of the two would still compile.
    static const Game::CSVBindings<R> bindings = {
        {"FateID", &R::fateID},
        {"FateType", &R::fateType, "0"},
        {"FateHeroEquip", &R::fateHeroEquipArr, ""},
        HeroTableCells::Property<R>("FateproVal", &R::propertyFateAdd),
        HeroTableCells::Property<R>("FateproPer", &R::propertyFatePercent),
        {"DesUIWordID", &R::desUIWordID, "0"},
    };
    return bindings;
}

std::shared_ptr<const FateData> FateData::GetFateData(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
