#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/log/MDebug.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {
class EquipNewInfo;
class FateData;
class HeroData;
class HeroInfo;
class SkillData;
}  // namespace Zel::Hero::Model

namespace Zel::UI {

// The hero texts and hero-screen openers of UIUtil: their rows and rules live with the hero model, above the
// view layer, so the hero model installs this (UIUtil::SetHeroTexts) and UIUtil forwards to it. The openers
// belong to the hero and equipment screens; a source that cannot open them keeps the logged refusal below.
class IHeroTexts {
public:
    using EquipNewInfo = Hero::Model::EquipNewInfo;
    using FateData = Hero::Model::FateData;
    using HeroData = Hero::Model::HeroData;
    using HeroInfo = Hero::Model::HeroInfo;
    using SkillData = Hero::Model::SkillData;
    using PropertyList = std::vector<Game::PropertyData>;

    virtual ~IHeroTexts() = default;

    virtual std::string GetFatePrompt(const FateData& fate, const HeroData& hero) const = 0;
    virtual std::string GetFateDescribe(const FateData& fate) const = 0;
    virtual std::string GetHeroFateShowDetail(const HeroInfo& hero) const = 0;
    virtual std::string BreakSkillDesc(const SkillData& skill) const = 0;

    // Attribute gains, written into the two sets (both reset first).
    virtual void PromptFashion(const HeroInfo& hero, Game::PropertyData& add,
                               Game::PropertyData& percent) const = 0;
    virtual void PromptWings(const HeroInfo& hero, const HeroInfo* old, Game::PropertyData& add,
                             Game::PropertyData& percent) const = 0;
    virtual void PromptHeroWaken(const HeroInfo& hero, const HeroInfo* old, Game::PropertyData& add,
                                 Game::PropertyData& percent) const = 0;
    // Master notices; the lists get the sets of the masters named.
    virtual std::string PromptMaster(HeroInfo& hero, PropertyList& add, PropertyList& percent) const = 0;
    virtual std::string PromptMasterByCloseUI(const HeroInfo& copy, const HeroInfo& hero, PropertyList& add,
                                              PropertyList& percent) const = 0;
    // The fates of the hero that a fitted piece completes, one prompt line each; the lists get their sets.
    virtual std::string GetFataDetailByEquip(const HeroInfo& hero, const EquipNewInfo& piece,
                                             PropertyList& add, PropertyList& percent) const = 0;
    // The suit steps the hero's worn suits reached beyond the counts it had before (suit id to pieces), one
    // line each; the lists get the steps' sets.
    virtual std::string GetSuitPrompt(const HeroInfo& hero, const std::map<uint32_t, uint32_t>& before,
                                      PropertyList& add, PropertyList& percent) const = 0;

    // Screen openers; false when nothing was opened or chosen.
    virtual bool ChosenDefaultHero(uint64_t) const { return Refuse("ChosenDefaultHero"); }
    virtual bool OpenEquipNewStrengthenViewDirect(const std::vector<uint64_t>&) const {
        return Refuse("OpenEquipNewStrengthenViewDirect");
    }
    virtual bool OpenEquipNewSystemStrengViewDirect(const std::vector<uint64_t>&) const {
        return Refuse("OpenEquipNewSystemStrengViewDirect");
    }

protected:
    static bool Refuse(const char* what) {
        GameBase::MDebug::LogWarning(std::string("UIUtil.") + what + ": no hero screen to open");
        return false;
    }
};

}  // namespace Zel::UI
