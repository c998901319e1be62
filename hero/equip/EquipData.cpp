#include "hero/equip/EquipData.h"

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<EquipData, uint32_t> table(EquipData::PATH, EquipData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipData>& EquipData::Bindings() {
    using R = EquipData;
    static const Game::CSVBindings<R> bindings = {
        {"EquipID", &R::id},
        {"NameUIWordsID", &R::equipNameWordsId, "0"},
        {"Quality", &R::quality, "0"},
        {"NeedHeroLv", &R::needHeroLv, "0"},
        {"EquipIcon", &R::equipIcon, ""},
        {"CollectiveDrawings", &R::collectiveDrawings, ""},
        {"UpEquipID", &R::upEquipID, "0"},
        HeroTableCells::Property<R>("TalentproVal", &R::propertyAddArr),
        HeroTableCells::Property<R>("TalentproPer", &R::propertyPrecentArr),
        {"UpCost", &R::upCost, ""},
        {"AllUpCost", &R::allUpCost, ""},
    };
    return bindings;
}

std::shared_ptr<const EquipData> EquipData::GetEquipData(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
