/*
 * Builds the lines and attribute sets that tell a player what a fate, skill, wing, awakening,
 * master level or suit step is worth. The UI layer reaches it through IHeroTexts once
 * InstallHeroTexts has registered an instance; the facts come from config rows and from HeroUtil.
 * The prompts for masters, suits and equipment fates return text and append to two parallel lists,
 * flat sets and percent sets. Requests that need a hero screen go to callbacks held in Openers.
 */
#include "hero/model/HeroTexts.h"

#include <algorithm>
#include <memory>

#include "framework/lang/Language.h"
#include "hero/equip/EquipNewGoalData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/SkillData.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::Model {

namespace {

using Game::PropertyData;
using GameBase::Language::Language;

// The break goes in front of a new line and not behind it, so two appended lines hold one break
// and the text ends without one.
void Append(std::string& text, const std::string& line) {
    if (!text.empty())
        text += "\n";
    text += line;
}

// The notice of a master kind whose goal level changed, with the master's sets; nothing when the new state
// has no master row (there is no level to announce and nothing it adds).
void Notice(const EquipNewGoalData* row, uint32_t kind, std::string& text, UI::IHeroTexts::PropertyList& add,
            UI::IHeroTexts::PropertyList& percent) {
    if (!row)
        return;
    Append(text, Language::GetLanguageById(HeroTexts::WordMasterBase + kind, row->goalLevel));
    // Both lists grow together, so entry i of add and entry i of percent belong to the same
    // notice.
    add.push_back(row->goalPropertyAdd);
    percent.push_back(row->goalPropertyPercent);
}

// A kind without a master row counts as level 0, so gaining a first row or losing the last one
// also shows up as a change in the comparisons below.
uint32_t GoalLevel(const HeroInfo& hero, uint32_t kind) {
    auto row = hero.GetMasterData(kind);
    return row ? row->goalLevel : 0;
}

}  // namespace

// Ends with a line break, unlike the bare description, which lets GetFataDetailByEquip join
// several prompts by plain concatenation.
std::string HeroTexts::GetFatePrompt(const FateData& fate, const HeroData& hero) const {
    return Language::GetLanguageById(WordFatePrompt, hero.Name(), GetFateDescribe(fate)) + "\n";
}

std::string HeroTexts::GetFateDescribe(const FateData& fate) const {
    return Language::GetLanguageById(fate.desUIWordID);
}

std::string HeroTexts::GetHeroFateShowDetail(const HeroInfo& hero) const {
    std::string text;
    if (!hero.data)
        return text;
    for (uint32_t id : hero.data->fateIDArr) {
        auto fate = FateData::GetFateData(id);
        // An id without a row is skipped and leaves no blank line.
        if (!fate)
            continue;
        Append(text, FateShowLine(*fate, hero));
    }
    return text;
}

// CheckActivateFate tests hero fates against the heroes the player owns, not against a formation,
// so a fate can be marked active here while its partners are not fielded.
std::string HeroTexts::FateShowLine(const FateData& fate, const HeroInfo& hero) {
    const std::string describe = Language::GetLanguageById(fate.desUIWordID);
    return HeroUtil::CheckActivateFate(&fate, &hero) ? Language::GetLanguageById(WordFateActive, describe)
                                                     : describe;
}

// The kinds whose rows carry an attribute bonus: break skills of the strengthen steps, passive and refine
// skills.
std::string HeroTexts::BreakSkillDesc(const SkillData& skill) const {
    if (skill.uiSkillType != BreakUiSkillType && skill.eSkillType != ESkillType::Passive &&
        skill.eSkillType != ESkillType::RefineSkill)
        return {};
    // The bonus is taken at level 1, as HeroUtil::GetQquipNewRefineSkill does for refine skills,
    // so the text matches what those add.
    const PropertyData add = PropertyData::CalProperty(skill.pdBaseValue, skill.pdAddValue, 1);
    const PropertyData percent = PropertyData::CalProperty(skill.pdBasePercent, skill.pdAddPercent, 1);
    return UI::UIUtil::GetSuitDetail(&add, &percent);
}

void HeroTexts::PromptFashion(const HeroInfo& hero, PropertyData& add, PropertyData& percent) const {
    HeroUtil::GetFashionContentProperData(hero, add, percent);
}

// Without an old state the caller gets the full wing sets, with one the new sets minus the old.
// Earlier contents of add and percent are lost, because GetWingsProperData overwrites them.
void HeroTexts::PromptWings(const HeroInfo& hero, const HeroInfo* old, PropertyData& add,
                            PropertyData& percent) const {
    HeroUtil::GetWingsProperData(hero, add, percent);
    if (!old)
        return;
    PropertyData oldAdd, oldPercent;
    HeroUtil::GetWingsProperData(*old, oldAdd, oldPercent);
    add = add - oldAdd;
    percent = percent - oldPercent;
}

// Works like PromptWings, but on the awakening sets stored in the hero itself, so old has to be a
// copy made before the change.
void HeroTexts::PromptHeroWaken(const HeroInfo& hero, const HeroInfo* old, PropertyData& add,
                                PropertyData& percent) const {
    HeroUtil::GetHeroWakenProperData(hero, add, percent);
    if (!old)
        return;
    PropertyData oldAdd, oldPercent;
    HeroUtil::GetHeroWakenProperData(*old, oldAdd, oldPercent);
    add = add - oldAdd;
    percent = percent - oldPercent;
}

// Compares the level of the current master row with the level the hero has on record, which is why
// the hero is not const here.
std::string HeroTexts::PromptMaster(HeroInfo& hero, PropertyList& add, PropertyList& percent) const {
    std::string text;
    for (uint32_t kind = 1; kind <= NoticedMasterKinds; ++kind) {
        if (GoalLevel(hero, kind) == hero.GetMasterLevel(kind))
            continue;
        Notice(hero.GetMasterData(kind).get(), kind, text, add, percent);
        // Runs for a changed kind even when Notice wrote nothing for lack of a row.
        hero.UpdateMasterLevel(kind);
    }
    return text;
}

// Compares two states of a hero and changes neither. A drop counts as well: from level 3 to 2 it
// announces level 2 with that row's sets.
std::string HeroTexts::PromptMasterByCloseUI(const HeroInfo& copy, const HeroInfo& hero, PropertyList& add,
                                             PropertyList& percent) const {
    std::string text;
    for (uint32_t kind = 1; kind <= NoticedMasterKinds; ++kind)
        if (GoalLevel(copy, kind) != GoalLevel(hero, kind))
            Notice(hero.GetMasterData(kind).get(), kind, text, add, percent);
    return text;
}

std::string HeroTexts::GetFataDetailByEquip(const HeroInfo& hero, const EquipNewInfo& piece,
                                            PropertyList& add, PropertyList& percent) const {
    std::string text;
    if (!hero.data)
        return text;
    const uint32_t id = piece.TemplateId();
    for (uint32_t fateId : hero.data->fateIDArr) {
        auto fate = FateData::GetFateData(fateId);
        if (!fate || fate->fateType != EFateType::EquipFateType)
            continue;
        const auto& partners = fate->fateHeroEquipArr;
        // The empty team list is enough, since other fate types were skipped above and
        // IsFateActive reads the team for hero fates alone.
        if (std::find(partners.begin(), partners.end(), id) == partners.end() ||
            !HeroUtil::IsFateActive(*fate, hero, {}))
            continue;
        text += GetFatePrompt(*fate, *hero.data);
        add.push_back(fate->propertyFateAdd);
        percent.push_back(fate->propertyFatePercent);
    }
    return text;
}

std::string HeroTexts::GetSuitPrompt(const HeroInfo& hero, const std::map<uint32_t, uint32_t>& before,
                                     PropertyList& add, PropertyList& percent) const {
    std::string text;
    // Walks the suits worn now, so a suit that was taken off completely gives no line.
    for (const auto& [suitId, count] : hero.ActivateSuitIdDic()) {
        auto suit = EquipNewSuitData::GetEquipNewSuitDataDic(suitId);
        if (!suit)
            continue;
        auto old = before.find(suitId);
        const uint32_t had = old == before.end() ? 0 : old->second;
        // Step k holds from 2 (k + 1) worn pieces on.
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t need = static_cast<uint32_t>(2 * (k + 1));
            // Announces just the steps crossed since before: with 2 pieces then and 6 now, step 0
            // is skipped because 2 >= 2, while steps 1 and 2 (4 and 6 pieces) are reported.
            if (had >= need || count < need)
                continue;
            std::string step = Language::GetLanguageById(WordSuitSteps[k]);
            while (!step.empty() && step.back() == ' ') step.pop_back();
            Append(text, Language::GetLanguageById(WordSuit) + Language::GetLanguageById(suit->suitName) +
                             " " + step);
            // A suit row with fewer sets than steps yields an empty set here, which keeps both
            // lists in line with the lines of text.
            add.push_back(k < suit->suitAddPropertyData().size() ? suit->suitAddPropertyData()[k]
                                                                 : PropertyData());
            percent.push_back(k < suit->suitPercentPropertyData().size() ? suit->suitPercentPropertyData()[k]
                                                                         : PropertyData());
        }
    }
    return text;
}

// One set per thread: openers installed on one thread stay unset on another, where the calls below
// are then refused.
HeroTexts::ScreenOpeners& HeroTexts::Openers() {
    thread_local ScreenOpeners openers;
    return openers;
}

bool HeroTexts::ChosenDefaultHero(uint64_t heroGuid) const {
    const auto& open = Openers().chosenDefaultHero;
    return open ? open(heroGuid) : Refuse("ChosenDefaultHero");
}

bool HeroTexts::OpenEquipNewStrengthenViewDirect(const std::vector<uint64_t>& values) const {
    const auto& open = Openers().equipNewStrengthen;
    return open ? open(values) : Refuse("OpenEquipNewStrengthenViewDirect");
}

bool HeroTexts::OpenEquipNewSystemStrengViewDirect(const std::vector<uint64_t>& values) const {
    const auto& open = Openers().equipNewSystemStreng;
    return open ? open(values) : Refuse("OpenEquipNewSystemStrengViewDirect");
}

void InstallHeroTexts() {
    UI::UIUtil::SetHeroTexts(std::make_shared<HeroTexts>());
}

}  // namespace Zel::Hero::Model
