/*
 * Puts together the multi-line texts for a hero's growth. LevelUp and Strengthened each write a
 * heading line and append GainLines, which compares the attribute sets of two hero records. The
 * caller must therefore keep a record from before the change and pass it as the old one.
 */
#include "hero/view/HeroGrowthText.h"

#include <vector>

#include "framework/lang/Language.h"
#include "game/PropertyData.h"
#include "hero/model/AdvancedData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

int64_t HeroGrowthText::Whole(const Model::HeroInfo& hero, Game::EPropertyType type) {
    const auto& pd = hero.HeroPD();
    return pd ? static_cast<int64_t>(pd->GetProperty(type)) : 0;
}

std::string HeroGrowthText::GainLines(const Model::HeroInfo& now, const Model::HeroInfo* old, bool percent) {
    // The old pointer is tested before its attribute set is read, so a null record ends here with
    // an empty text.
    if (!old || !now.HeroPD() || !old->HeroPD())
        return {};
    // New minus old, so an attribute going from 1150 to 1200 counts as 50.
    const Game::PropertyData gain = *now.HeroPD() - *old->HeroPD();
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&gain, nullptr, nullptr, nullptr, names, values, percent, 100000);
    std::string text;
    // Names and values are paired by index, and the loop stops at the shorter list. The line break
    // goes before every line but the first, so the text has no trailing break.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (i)
            text += "\n";
        text += Language::GetLanguageById(WordGain, names[i], values[i]);
    }
    return text;
}

// The hint looks one strengthen step ahead: at strengthen level 3 it reads the data for level 4,
// and if that asks for hero level 40, a newLevel of 40 shows the hint and 39 does not. The
// newLevel argument decides this, not a level read from the hero. Without gains the text ends in a
// line break.
std::string HeroGrowthText::LevelUp(const Model::HeroInfo& hero, uint32_t newLevel,
                                    const Model::HeroInfo* old, bool percent) {
    std::string text = Language::GetLanguageById(WordLevelUp, hero.RealName(), newLevel) + "\n";
    if (hero.data)
        if (auto next = Model::AdvancedData::GetAdvancedData(
                hero.data->GetStrengthenIdByStrengthenLevel(hero.StrengthenLevel() + 1u));
            next && newLevel >= next->heroLv)
            text += Language::GetLanguageById(WordStrengthenNext) + "\n";
    return text + GainLines(hero, old, percent);
}

// A null hero still gives the heading line, with an empty name, and skips the gains because
// GainLines needs a current record.
std::string HeroGrowthText::Strengthened(const Model::HeroInfo* now, const Model::HeroInfo* old,
                                         bool percent) {
    std::string text =
        Language::GetLanguageById(WordStrengthened, now ? now->RealName() : std::string()) + "\n";
    if (now)
        text += GainLines(*now, old, percent);
    return text;
}

}  // namespace Zel::Hero::View
