#pragma once

#include <cstdint>
#include <string>

#include "game/EPropertyType.h"

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The texts the hero screens fly when the hero shown grows.
struct HeroGrowthText {
    static constexpr uint32_t WordLevelUp = 10100585;         // {0} the hero, {1} the new level
    static constexpr uint32_t WordStrengthenNext = 10100599;  // the next strengthen step is within reach
    static constexpr uint32_t WordGain = 10410035;            // {0} an attribute, {1} its gain
    static constexpr uint32_t WordStrengthened = 10100587;    // {0} the hero

    // The four attributes the growth pop-ups compare, in their row order, and a value as shown: whole, cut
    // towards zero (0 without an attribute set).
    static constexpr Game::EPropertyType Compared[4] = {
        Game::EPropertyType::PhyAtk, Game::EPropertyType::HpMax, Game::EPropertyType::PhyDef,
        Game::EPropertyType::SkillDef};
    static int64_t Whole(const Model::HeroInfo& hero, Game::EPropertyType type);

    // One line per attribute the hero gained since `old` (percent values as percents when `percent`); empty
    // without an old record or without both attribute sets.
    static std::string GainLines(const Model::HeroInfo& now, const Model::HeroInfo* old,
                                 bool percent = false);
    // The level-up prompt: the new level, the strengthen hint once the next step's level is reached (a hero
    // without a next step gets none), then the gains.
    static std::string LevelUp(const Model::HeroInfo& hero, uint32_t newLevel, const Model::HeroInfo* old,
                               bool percent = false);
    // The strengthen prompt: the hero's new name (empty when the hero is gone), then the gains since `old`.
    static std::string Strengthened(const Model::HeroInfo* now, const Model::HeroInfo* old,
                                    bool percent = false);
};

}  // namespace Zel::Hero::View
