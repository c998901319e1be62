/*
 * Looks up the experience for a hero level and star in a per-thread table, turning a missing row
 * or entry into one sentinel value.
 */
#include "hero/model/HeroExpData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<HeroExpData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<HeroExpData, uint32_t> table(HeroExpData::PATH, HeroExpData::KEY);
    return table;
}
constexpr uint32_t NoExp = 4294967295u;
// The star stored at index 0 of expArr; changing it shifts every lookup.
constexpr uint32_t FirstStar = 3;
}  // namespace

const Game::CSVBindings<HeroExpData>& HeroExpData::Bindings() {
    using R = HeroExpData;
    static const Game::CSVBindings<R> bindings = {
        {"Level", &R::level},
        {"Exp", &R::expArr, ""},
    };
    return bindings;
}

std::shared_ptr<const HeroExpData> HeroExpData::GetHeroExpData(uint32_t level) {
    return Table().Get(level);
}

// With three entries, stars 3 to 5 read indexes 0 to 2 and star 6 gives NoExp.
uint32_t HeroExpData::GetHeroExp(uint32_t level, uint32_t starLevel) {
    auto row = GetHeroExpData(level);
    // A star below 3 has no entry of its own; it would index before the array.
    if (!row || starLevel < FirstStar || starLevel - FirstStar >= row->expArr.size())
        return NoExp;
    return row->expArr[starLevel - FirstStar];
}

}  // namespace Zel::Hero::Model
