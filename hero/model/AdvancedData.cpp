/*
 * Binds the columns of the hero strengthen table to the fields of AdvancedData and looks rows up
 * by id through one shared table object.
 */
#include "hero/model/AdvancedData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<AdvancedData, uint32_t>& Table() {
    // Being thread_local, the table is built on a thread's first lookup and is not shared between
    // threads.
    static thread_local Game::ConfigTable<AdvancedData, uint32_t> table(AdvancedData::PATH,
                                                                        AdvancedData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<AdvancedData>& AdvancedData::Bindings() {
    using R = AdvancedData;
    static const Game::CSVBindings<R> bindings = {
        {"AdvancedID", &R::id},
        {"HeroLv", &R::heroLv, "0"},
        {"Cost", &R::resArr, ""},
    };
    return bindings;
}

std::shared_ptr<const AdvancedData> AdvancedData::GetAdvancedData(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
