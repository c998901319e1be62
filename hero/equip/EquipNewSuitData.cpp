/*
 * Reads the suit table and hands out either the whole table in order or a single suit by id.
 * Bindings fills the private bonus lists, which other classes can only read.
 */
#include "hero/equip/EquipNewSuitData.h"

#include "game/ConfigTable.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipNewSuitData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<EquipNewSuitData, uint32_t> table(EquipNewSuitData::PATH,
                                                                            EquipNewSuitData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipNewSuitData>& EquipNewSuitData::Bindings() {
    using R = EquipNewSuitData;
    // SuitproVal and SuitproPer fill two separate lists, where the same index means the same suit
    // step.
    static const Game::CSVBindings<R> bindings = {
        {"EquipSuitID", &R::suitID},
        {"SuitName", &R::suitName, "0"},
        {"Suit", &R::quality, "0"},
        {"SuitEquipID", &R::suitArr, ""},
        HeroTableCells::PropertyGroups<R>("SuitproVal", &R::_suitAddPropertyData),
        HeroTableCells::PropertyGroups<R>("SuitproPer", &R::_suitPercentPropertyData),
    };
    return bindings;
}

// The reference belongs to the calling thread's table, so don't pass it to another thread.
const tsl::ordered_map<uint32_t, std::shared_ptr<const EquipNewSuitData>>&
EquipNewSuitData::GetEquipNewSuitDataDic() {
    return Table().All();
}

std::shared_ptr<const EquipNewSuitData> EquipNewSuitData::GetEquipNewSuitDataDic(uint32_t suitId) {
    return Table().Get(suitId);
}

}  // namespace Zel::Hero::Model
