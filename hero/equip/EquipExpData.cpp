/*
 * Looks up equipment experience by level, then by quality within the level's row. Each row stores
 * its list from startQuality on, so a quality has to be shifted before it can serve as an index.
 */
#include "hero/equip/EquipExpData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<EquipExpData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<EquipExpData, uint32_t> table(EquipExpData::PATH,
                                                                        EquipExpData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipExpData>& EquipExpData::Bindings() {
    using R = EquipExpData;
    static const Game::CSVBindings<R> bindings = {
        {"Level", &R::level},
        {"quality", &R::startQuality, "0"},
        {"equipexp", &R::expList, ""},
    };
    return bindings;
}

// The reference points into the calling thread's own table, so it should not be handed to another
// thread.
const tsl::ordered_map<uint32_t, std::shared_ptr<const EquipExpData>>& EquipExpData::GetEquipExpDataDic() {
    return Table().All();
}

std::shared_ptr<const EquipExpData> EquipExpData::GetEquipExpData(uint32_t level) {
    return Table().Get(level);
}

uint32_t EquipExpData::GetExp(uint32_t quality) const {
    // The lower bound is tested first because the subtraction is unsigned and would wrap below
    // startQuality. With startQuality 3 and three entries, quality 4 reads entry 1, while
    // qualities 2 and 6 give 0.
    if (quality < startQuality || quality - startQuality >= expList.size())
        return 0;
    return expList[quality - startQuality];
}

}  // namespace Zel::Hero::Model
