#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/util/IHeroTexts.h"

namespace Zel::Hero::Model {

// The hero texts of UIUtil, answered from the hero, fate, skill and master rows and the hero's attribute
// sources.
class HeroTexts final : public UI::IHeroTexts {
public:
    static constexpr uint32_t WordFatePrompt = 10100565;  // {0} hero name, {1} fate description
    static constexpr uint32_t WordFateActive = 10100563;  // {0} an active fate's text
    static constexpr uint32_t WordMasterBase = 10410052;  // + master kind 1 to 4: {0} the goal level
    static constexpr uint32_t BreakUiSkillType = 21;
    static constexpr uint32_t NoticedMasterKinds = 4;

    std::string GetFatePrompt(const FateData& fate, const HeroData& hero) const override;
    std::string GetFateDescribe(const FateData& fate) const override;
    std::string GetHeroFateShowDetail(const HeroInfo& hero) const override;
    // One fate's line of that text: its description, marked when the fate is active for the hero.
    static std::string FateShowLine(const FateData& fate, const HeroInfo& hero);
    std::string BreakSkillDesc(const SkillData& skill) const override;
    void PromptFashion(const HeroInfo& hero, Game::PropertyData& add,
                       Game::PropertyData& percent) const override;
    void PromptWings(const HeroInfo& hero, const HeroInfo* old, Game::PropertyData& add,
                     Game::PropertyData& percent) const override;
    void PromptHeroWaken(const HeroInfo& hero, const HeroInfo* old, Game::PropertyData& add,
                         Game::PropertyData& percent) const override;
    std::string PromptMaster(HeroInfo& hero, PropertyList& add, PropertyList& percent) const override;
    std::string PromptMasterByCloseUI(const HeroInfo& copy, const HeroInfo& hero, PropertyList& add,
                                      PropertyList& percent) const override;
    std::string GetFataDetailByEquip(const HeroInfo& hero, const EquipNewInfo& piece, PropertyList& add,
                                     PropertyList& percent) const override;
    std::string GetSuitPrompt(const HeroInfo& hero, const std::map<uint32_t, uint32_t>& before,
                              PropertyList& add, PropertyList& percent) const override;
    static constexpr uint32_t WordSuit = 10410004;                                // "Suit: "
    static constexpr uint32_t WordSuitSteps[3] = {10410005, 10410006, 10410007};  // "2/4/6 pieces: "

    // What only the hero screens can open; they install these (the model cannot reach them). Unset: refused.
    struct ScreenOpeners {
        std::function<bool(uint64_t heroGuid)> chosenDefaultHero;
        std::function<bool(const std::vector<uint64_t>&values)> equipNewStrengthen, equipNewSystemStreng;
    };
    static ScreenOpeners& Openers();
    bool ChosenDefaultHero(uint64_t heroGuid) const override;
    bool OpenEquipNewStrengthenViewDirect(const std::vector<uint64_t>& values) const override;
    bool OpenEquipNewSystemStrengViewDirect(const std::vector<uint64_t>& values) const override;
};

// Installs HeroTexts for UIUtil.
void InstallHeroTexts();

}  // namespace Zel::Hero::Model
