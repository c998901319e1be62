/*
 * Binds the deification table's columns to row fields and finds a row by hero and level.
 */
#include "hero/model/HuaShenData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<HuaShenData, uint32_t>& Table() {
    // Each thread keeps its own table, created on first use, so lookups need no lock.
    static thread_local Game::ConfigTable<HuaShenData, uint32_t> table(HuaShenData::PATH, HuaShenData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<HuaShenData>& HuaShenData::Bindings() {
    using R = HuaShenData;
    static const Game::CSVBindings<R> bindings = {
        {"ID", &R::id},
        {"HeroID", &R::heroId, "0"},
        {"Level", &R::huaShenLevel, "0"},
        {"HeroStar", &R::heroStar, "0"},
        {"JieShu", &R::huaShenJieShu, "0"},
        {"Level2", &R::huaShenLevel2, "0"},
        {"UseRes", &R::useResList, ""},
    };
    return bindings;
}

// The table is keyed by ID, not by hero and level, so this walks the rows until both match.
std::shared_ptr<const HuaShenData> HuaShenData::GetHuaShenData(uint32_t heroId, uint32_t level) {
    for (const auto& [id, row] : Table().All())
        if (row->heroId == heroId && row->huaShenLevel == level)
            return row;
    return nullptr;
}

}  // namespace Zel::Hero::Model
