#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Hero::Model {

class HeroData;

// How many of an item the bag could make: the owned count of an item without a recipe, or for an item with a
// recipe the smallest (owned + makeable) / needed over its materials (element 0 of a recipe is the combining
// currency and is not counted), where a material without a recipe makes nothing beyond its stock. Materials
// shared by several branches are counted in each branch, as the shop's own count does. One counter serves one
// walk: it remembers each item's answer, and an item met again while its own count is being worked out (a
// recipe cycle in the table) adds nothing beyond its owned stock.
class CompoundCounter {
public:
    // The recipe of an item (none: it cannot be made); nullopt when the item has no row at all.
    using Recipe = std::function<std::optional<std::vector<Game::GameResData>>(uint32_t itemId)>;
    using Owned = std::function<uint64_t(uint32_t itemId)>;

    CompoundCounter(Recipe recipe, Owned owned) : m_recipe(std::move(recipe)), m_owned(std::move(owned)) {}

    uint64_t CheckCompoundNum(uint32_t itemId);
    // The cycles met during the walks so far (each item at most once).
    const std::set<uint32_t>& Cycles() const { return m_cycles; }

private:
    uint64_t Makeable(uint32_t itemId);
    uint64_t FromRecipe(uint32_t itemId, const std::vector<Game::GameResData>& recipe);

    Recipe m_recipe;
    Owned m_owned;
    std::map<uint32_t, uint64_t> m_memo;
    std::set<uint32_t> m_walking, m_cycles;
};

struct HeroGrowthRules {
    // The highest awakening level a hero level allows and, in `next`, the hero level that allows more
    // (the hero level cap at the last row); 0 and next 0 without limit rows.
    static uint32_t AwakeLimitLevel(const HeroData& row, uint32_t heroLevel, uint32_t heroLevelMax,
                                    uint32_t& next);
    // The share of the luck-rate bar: rate / luckyMax, full when the row has no luck maximum, never above 1.
    static float WingsRateFraction(uint32_t rate, uint32_t luckyMax);
    // The pieces of one selection to put on, in order: the records before the first piece the hero already
    // wears (none after it is handled).
    static std::vector<uint64_t> PiecesToWear(const std::vector<uint64_t>& selected,
                                              const std::vector<uint64_t>& worn);
};

}  // namespace Zel::Hero::Model
