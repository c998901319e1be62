/*
 * Composes the texts that announce a hero's growth. The level-up and strengthen prompts subtract
 * the old attribute set from the current one and print the difference through Lines, one attribute
 * to a line. For costume, wings and awakening, UIUtil works out the bonus and Describe puts it
 * into words. The full prompts put a title word and a line break in front of that body, while
 * GainLines and AwakeItems return the body alone.
 */
#include "heroscreens/view/HeroGrowthText.h"

#include <vector>

#include "framework/lang/Language.h"
#include "game/PropertyData.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

int64_t HeroGrowthText::Whole(const Model::HeroInfo& hero, Game::EPropertyType type) {
    const auto& pd = hero.HeroPD();
    // The cast drops the fraction, so 1234.9 is shown as 1234 and -0.9 as 0.
    return pd ? static_cast<int64_t>(pd->GetProperty(type)) : 0;
}

namespace {

// One line per attribute of the two sets, word 10410035 (name, value), joined by line breaks; large values
// in the short form when `isShowWan`, BaseHp's attribute left out unless `isShowBaseHP`.
std::string Lines(const Game::PropertyData* gain, const Game::PropertyData* percentSet, bool isShowWan,
                  bool isShowBaseHP) {
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(gain, percentSet, nullptr, nullptr, names, values, isShowWan, 100000,
                                 isShowBaseHP);
    std::string text;
    // Names and values are parallel lists; stopping at the shorter one keeps an unmatched entry
    // from being read past the end of the other.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
        // The break goes before each line except the first, so three attributes give two breaks
        // and none trails.
        if (i)
            text += "\n";
        text += Language::GetLanguageById(HeroGrowthText::WordGain, names[i], values[i]);
    }
    return text;
}

// The plain describe form of a bonus, without reductions.
std::string Describe(const Game::PropertyData& add, const Game::PropertyData& percent) {
    return UI::UIUtil::GetPropertyDataDescribe(&add, &percent, false, false, {}, false, true);
}

}  // namespace

std::string HeroGrowthText::GainLines(const Model::HeroInfo& now, const Model::HeroInfo* old, bool isShowWan,
                                      bool isShowBaseHP) {
    // Without something to compare with, the result is empty; otherwise the hero's whole
    // attributes would look like a gain.
    if (!old || !now.HeroPD() || !old->HeroPD())
        return {};
    // New minus old for the whole set: 500 before and 560 now leaves 60. Swapping the operands
    // would turn gains into losses.
    const Game::PropertyData gain = *now.HeroPD() - *old->HeroPD();
    return Lines(&gain, nullptr, isShowWan, isShowBaseHP);
}

std::string HeroGrowthText::LevelUp(const Model::HeroInfo& hero, uint32_t newLevel,
                                    const Model::HeroInfo* old, bool isShowWan, bool isShowBaseHP) {
    // The break is added even when neither a hint nor gains follow, so the text can end in one.
    std::string text = Language::GetLanguageById(WordLevelUp, hero.RealName(), newLevel) + "\n";
    // Tests the level the caller announces, not the one stored in the hero, so the hint agrees
    // with the title.
    if (CheckHeroStreng(hero, newLevel))
        text += Language::GetLanguageById(WordStrengthenNext) + "\n";
    return text + GainLines(hero, old, isShowWan, isShowBaseHP);
}

bool HeroGrowthText::CheckHeroStreng(const Model::HeroInfo& hero, uint32_t level) {
    if (!hero.data)
        return false;
    // A hero at strengthen level 3 is tested against the row of step 4. If that row asks for hero
    // level 40, level 39 gives false and level 40 gives true.
    auto next = Model::AdvancedData::GetAdvancedData(
        hero.data->GetStrengthenIdByStrengthenLevel(hero.StrengthenLevel() + 1u));
    return next && level >= next->heroLv;
}

std::string HeroGrowthText::Strengthened(const Model::HeroInfo* now, const Model::HeroInfo* old,
                                         bool isShowWan, bool isShowBaseHP) {
    std::string text =
        Language::GetLanguageById(WordStrengthened, now ? now->RealName() : std::string()) + "\n";
    // GainLines needs a record to read from, so a hero that is gone leaves only the title with an
    // empty name.
    if (now)
        text += GainLines(*now, old, isShowWan, isShowBaseHP);
    return text;
}

std::string HeroGrowthText::Fashion(const Model::HeroInfo& hero) {
    Game::PropertyData add, percent;
    // Both sets are output parameters: the call fills them and Describe then reads them. Wings and
    // Awake follow the same pattern, with `old` as the record to compare against.
    UI::UIUtil::PromptFashion(&hero, add, percent);
    return Language::GetLanguageById(WordFashion) + "\n" + Describe(add, percent);
}

std::string HeroGrowthText::Wings(const Model::HeroInfo& hero, const Model::HeroInfo* old) {
    Game::PropertyData add, percent;
    UI::UIUtil::PromptWings(&hero, old, add, percent);
    return Language::GetLanguageById(WordWings) + "\n" + Describe(add, percent);
}

std::string HeroGrowthText::Awake(const Model::HeroInfo& hero, const Model::HeroInfo* old,
                                  uint32_t levelsGained) {
    Game::PropertyData add, percent;
    UI::UIUtil::PromptHeroWaken(&hero, old, add, percent);
    return Language::GetLanguageById(WordAwake, levelsGained) + "\n" + Describe(add, percent);
}

std::string HeroGrowthText::AwakeItems(const std::vector<uint32_t>& itemIds) {
    Game::PropertyData add, percent;
    if (!HeroScreenLinks::AwakeItemProperties(itemIds, add, percent))
        return {};
    return Describe(add, percent);
}

std::string HeroGrowthText::OldEquipment(const Model::EquipInfo& now, const Model::EquipInfo* old,
                                         bool subtractOld, bool isShowWan, bool isShowBaseHP) {
    const auto& row = now.data;
    // Flat values and percentages stay in separate sets throughout, since Lines takes them as two
    // arguments. An item without a config row starts from two empty sets.
    Game::PropertyData gain =
        row ? UI::UIUtil::TidyPropertyAddtionList({row->propertyAddArr}) : Game::PropertyData();
    Game::PropertyData share =
        row ? UI::UIUtil::TidyPropertyAddtionList({row->propertyPrecentArr}) : Game::PropertyData();
    // All three conditions have to hold; failing one, the new item's full values are shown. With
    // 120 on the new item and 90 on the old, the line reads 30 when subtracting and 120 otherwise.
    if (subtractOld && old && old->data) {
        gain = gain - UI::UIUtil::TidyPropertyAddtionList({old->data->propertyAddArr});
        share = share - UI::UIUtil::TidyPropertyAddtionList({old->data->propertyPrecentArr});
    }
    const std::string name = row ? Language::GetLanguageById(row->equipNameWordsId) : std::string();
    return Language::GetLanguageById(WordOldEquip, name) + "\n" +
           Lines(&gain, &share, isShowWan, isShowBaseHP);
}

}  // namespace Zel::Hero::View
