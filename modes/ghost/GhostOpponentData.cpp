/*
 * Serves opponent rows from one config table per thread, created on first use and looked up by the
 * id column. The bindings tie CSV column names to fields, so a renamed column must be changed
 * there too.
 */
#include "modes/ghost/GhostOpponentData.h"

#include "game/ConfigTable.h"

namespace Zel::Ghost::Model {

namespace {
Game::ConfigTable<GhostOpponentData, uint32_t>& Table() {
    // Being thread_local, the table is not shared: Clear empties just the calling thread's copy.
    static thread_local Game::ConfigTable<GhostOpponentData, uint32_t> table(GhostOpponentData::PATH,
                                                                             GhostOpponentData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<GhostOpponentData>& GhostOpponentData::Bindings() {
    using R = GhostOpponentData;
    static const Game::CSVBindings<R> bindings = {
        {"Id", &R::id},       {"BossId", &R::heroId},   {"Camp", &R::country},
        {"MapId", &R::mapId}, {"Preview", &R::preview}, {"Rewards", &R::rewardArr},
    };
    return bindings;
}

std::shared_ptr<const GhostOpponentData> GhostOpponentData::GetGhostOpponentData(uint32_t id) {
    return Table().Get(id);
}

const GhostOpponentData::Dic& GhostOpponentData::GetUnchartedEliteDataDic() {
    return Table().All();
}

void GhostOpponentData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Ghost::Model
