#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/EPropertyType.h"

namespace Zel::Hero::Model {
class EquipInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Hero::View {

// The texts the hero screens fly when the hero shown grows.
struct HeroGrowthText {
    static constexpr uint32_t WordLevelUp = 10100585;         // {0} the hero, {1} the new level
    static constexpr uint32_t WordStrengthenNext = 10100599;  // the next strengthen step is within reach
    static constexpr uint32_t WordGain = 10410035;            // {0} an attribute, {1} its gain
    static constexpr uint32_t WordStrengthened = 10100587;    // {0} the hero
    static constexpr uint32_t WordFashion = 10810009;         // a costume's bonus follows
    static constexpr uint32_t WordWings = 10110715;           // the wings' gain follows
    static constexpr uint32_t WordAwake = 10100834;           // {0} awakening levels gained
    static constexpr uint32_t WordOldEquip = 10100586;        // {0} the equipment's name

    // The four attributes the growth pop-ups compare, in their row order, and a value as shown: whole, cut
    // towards zero (0 without an attribute set).
    static constexpr Game::EPropertyType Compared[4] = {
        Game::EPropertyType::PhyAtk, Game::EPropertyType::HpMax, Game::EPropertyType::PhyDef,
        Game::EPropertyType::MagDef};
    static int64_t Whole(const Model::HeroInfo& hero, Game::EPropertyType type);

    // One line per attribute the hero gained since `old`; empty without an old record or without both
    // attribute sets. Values of 100000 and more in the short form when `isShowWan`; BaseHp's attribute only
    // with `isShowBaseHP`. The prompts below take the same two flags.
    static std::string GainLines(const Model::HeroInfo& now, const Model::HeroInfo* old, bool isShowWan,
                                 bool isShowBaseHP);
    // Whether `level` reaches the hero level the hero's next strengthen step needs (false without a next
    // step).
    static bool CheckHeroStreng(const Model::HeroInfo& hero, uint32_t level);
    // The level-up prompt: the new level, the strengthen hint once the next step's level is reached (a hero
    // without a next step gets none), then the gains.
    static std::string LevelUp(const Model::HeroInfo& hero, uint32_t newLevel, const Model::HeroInfo* old,
                               bool isShowWan, bool isShowBaseHP);
    // The strengthen prompt: the hero's new name (empty when the hero is gone), then the gains since `old`.
    static std::string Strengthened(const Model::HeroInfo* now, const Model::HeroInfo* old, bool isShowWan,
                                    bool isShowBaseHP);

    // The costume bonus of the hero: word 10810009, a line break and the bonus in the plain describe form.
    static std::string Fashion(const Model::HeroInfo& hero);
    // What the wings gave since `old` (the whole wings bonus without an old record).
    static std::string Wings(const Model::HeroInfo& hero, const Model::HeroInfo* old);
    // The awakening levels gained and what they gave since `old`.
    static std::string Awake(const Model::HeroInfo& hero, const Model::HeroInfo* old, uint32_t levelsGained);
    // What the awakening items put in give at level 0 (ids without an item row add nothing); empty without
    // the item table's link.
    static std::string AwakeItems(const std::vector<uint32_t>& itemIds);
    // An older equipment slot's upgrade: its name, then one line per attribute of the new item's sets, less
    // the previous item's when `subtractOld` and there is one.
    static std::string OldEquipment(const Model::EquipInfo& now, const Model::EquipInfo* old,
                                    bool subtractOld, bool isShowWan, bool isShowBaseHP);
};

}  // namespace Zel::Hero::View
