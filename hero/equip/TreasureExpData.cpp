/*
 * Serves treasure experience rows by level from a table that each thread builds on its first
 * lookup and keeps. Both static getters go through that one table, and GetExp then reads a single
 * row.
 */
#include "hero/equip/TreasureExpData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<TreasureExpData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<TreasureExpData, uint32_t> table(TreasureExpData::PATH,
                                                                           TreasureExpData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<TreasureExpData>& TreasureExpData::Bindings() {
    using R = TreasureExpData;
    static const Game::CSVBindings<R> bindings = {
        {"Level", &R::level},
        {"quality", &R::startQuality, "0"},
        {"treasureexp", &R::treasureExpList, ""},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const TreasureExpData>>&
TreasureExpData::GetTreasureExpDataDic() {
    return Table().All();
}

std::shared_ptr<const TreasureExpData> TreasureExpData::GetTreasureExpData(uint32_t level) {
    return Table().Get(level);
}

// The lower bound is tested first because the unsigned subtraction would wrap. With startQuality 3
// and two entries, qualities 3 and 4 read entries 0 and 1, while 2 and 5 give 0.
uint32_t TreasureExpData::GetExp(uint32_t quality) const {
    if (quality < startQuality || quality - startQuality >= treasureExpList.size())
        return 0;
    return treasureExpList[quality - startQuality];
}

}  // namespace Zel::Hero::Model
