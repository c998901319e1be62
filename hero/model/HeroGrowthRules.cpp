#include "hero/model/HeroGrowthRules.h"

#include <algorithm>
#include <string>

#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"

namespace Zel::Hero::Model {

uint64_t CompoundCounter::CheckCompoundNum(uint32_t itemId) {
    m_walking.clear();
    const std::optional<std::vector<Game::GameResData>> recipe = m_recipe ? m_recipe(itemId) : std::nullopt;
    if (!recipe)
        return 0;
    if (recipe->size() < 2)
        return m_owned ? m_owned(itemId) : 0;
    return FromRecipe(itemId, *recipe);
}

uint64_t CompoundCounter::Makeable(uint32_t itemId) {
    if (auto it = m_memo.find(itemId); it != m_memo.end())
        return it->second;
    const std::optional<std::vector<Game::GameResData>> recipe = m_recipe ? m_recipe(itemId) : std::nullopt;
    // What can be made beyond the stock: a plain material makes nothing (its stock is counted by the line
    // that needs it, not twice).
    if (!recipe || recipe->size() < 2)
        return m_memo[itemId] = 0;
    return FromRecipe(itemId, *recipe);
}

uint64_t CompoundCounter::FromRecipe(uint32_t itemId, const std::vector<Game::GameResData>& recipe) {
    if (auto it = m_memo.find(itemId); it != m_memo.end())
        return it->second;
    if (!m_walking.insert(itemId).second) {
        // A recipe that (through others) needs itself: the table is wrong. Nothing more can be made of it
        // here; its stock is already counted by the material line that led back to it.
        if (m_cycles.insert(itemId).second)
            GameBase::MDebug::LogWarning("awakening: recipe of item " + std::to_string(itemId) +
                                         " needs itself");
        return 0;
    }
    uint64_t result = UINT64_MAX;
    for (size_t i = 1; i < recipe.size() && result != 0; ++i) {
        const Game::GameResData& m = recipe[i];
        if (m.count == 0)
            continue;
        const uint64_t have = (m_owned ? m_owned(m.subId) : 0) + Makeable(m.subId);
        result = std::min<uint64_t>(result, have / m.count);
    }
    m_walking.erase(itemId);
    if (result == UINT64_MAX)
        result = 0;  // only free materials: nothing sensible to make
    return m_memo[itemId] = result;
}

uint32_t HeroGrowthRules::AwakeLimitLevel(const HeroData& row, uint32_t heroLevel, uint32_t heroLevelMax,
                                          uint32_t& next) {
    next = 0;
    const auto& rows = row.limitList;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (heroLevel < rows[i].heroLevel) {
            next = rows[i].heroLevel;
            return rows[i].wakeLevel;
        }
        if (i + 1 == rows.size()) {
            next = heroLevelMax;
            return static_cast<uint32_t>(row.wakeItemList.size());
        }
        if (heroLevel < rows[i + 1].heroLevel) {
            next = rows[i + 1].heroLevel;
            return rows[i + 1].wakeLevel > 0 ? rows[i + 1].wakeLevel - 1 : 0;
        }
    }
    return 0;
}

float HeroGrowthRules::WingsRateFraction(uint32_t rate, uint32_t luckyMax) {
    if (luckyMax == 0)
        return 1.0f;
    return std::min(1.0f, static_cast<float>(rate) / static_cast<float>(luckyMax));
}

std::vector<uint64_t> HeroGrowthRules::PiecesToWear(const std::vector<uint64_t>& selected,
                                                    const std::vector<uint64_t>& worn) {
    std::vector<uint64_t> out;
    for (uint64_t guid : selected) {
        if (std::find(worn.begin(), worn.end(), guid) != worn.end())
            break;
        out.push_back(guid);
    }
    return out;
}

}  // namespace Zel::Hero::Model
