#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::Equip::View {
class NeedResView;
}  // namespace Zel::Equip::View

namespace Zel::NewHand::Controller {

// Where the awake and the evolve guides differ.
struct EquipTabGuideTerms {
    uint32_t mainStory;
    bool marksBegun;  // the main screen's reaction marks the pending guide as begun
    // The tab and panel of the detail screen's container. The container's own order is followed (evolve 3,
    // awake 4), not the indexes the guides were first written against.
    int32_t tab;
    uint32_t tabTalk;
    uint32_t replyCommand;
};

// From the main screen's hero button to the hero screen, where the main hero is selected and its first slot
// pointed at, to the detail screen's growth tab and its action button; the reply to the request ends the
// guide. The tab the guide changes on the real detail screen gets its callback and radio group back when the
// guide goes.
class EquipTabGuide : public FunctionOpenStep {
public:
    static constexpr const char* HERO_VIEW = "ui/hero/hero_view";
    static constexpr const char* DETAIL_VIEW = "ui/equipnew/equip_new_view";

    // Each guide's own callbacks; the work they share is below.
    virtual void PlayStory1Complate() = 0;
    virtual bool OpenedHeroView(Note* note) = 0;
    virtual bool OpenedEquipNewStrengthenRefineView(Note* note) = 0;
    virtual void EquipNewStrengthenRefineViewChangeToggleSimulate() = 0;
    bool ReplyHandler(Note* note);
    virtual const EquipTabGuideTerms& Terms() const = 0;
    void UnRegisterStep() override;

protected:
    // The main screen: the guide's story, whose end is PlayStory1Complate.
    void PlayMainStory();
    // The story's end: the main screen's hero button.
    void PointAtHeroButton();
    // The hero screen's notes: opened, the main hero and its first slot; closed, the guide's own way on.
    bool HeroScreenNote(Note* note);
    // The detail screen's notes: opened, its growth tab lent to the guide; closed, the hero screen's close.
    bool DetailScreenNote(Note* note);
    // The container's tab notice: the guide's tab leads to the panel's action button.
    bool TabNote(Note* note);
    // The lent tab's change: the detail screen's growth tab goes on.
    void SwitchTabOn();
    // The panel's action widget when its materials are enough, null when they are not; false when the panel
    // is not of the guide's kind.
    virtual bool ActionWidget(Engine::SceneObject* panel, Engine::SceneObject*& widget) const = 0;
    virtual void HeroScreenClosed() {}

private:
    void SelectMainHero();
    void PointAtTab();
    void PointAtAction();
};

// Equipment awake (no starter in the game: built, not armed by any trigger).
class StepEquipNewAwake final : public EquipTabGuide {
    ZEL_COMPONENT(StepEquipNewAwake)

public:
    static const EquipTabGuideTerms TERMS;
    static constexpr const char* SELECT_ITEM_VIEW = "ui/recycle/select_item_view";
    static constexpr uint32_t SELECT_TALK = 900001113;
    const EquipTabGuideTerms& Terms() const override { return TERMS; }
    void OpenedMainUIView(MainUI::MainUIView*) override { PlayMainStory(); }
    void PlayStory1Complate() override { PointAtHeroButton(); }
    bool OpenedHeroView(Note* note) override { return HeroScreenNote(note); }
    bool OpenedEquipNewStrengthenRefineView(Note* note) override { return DetailScreenNote(note); }
    bool EquipNewStrengthenRefineViewChangeToggle(Note* note) override { return TabNote(note); }
    void EquipNewStrengthenRefineViewChangeToggleSimulate() override { SwitchTabOn(); }
    bool OpenedSelectItemView(Note* note);
    bool LOBBY2CLIENT_AWAKEEQUIP_RET_Handler(Note* note) { return ReplyHandler(note); }

protected:
    void RegisterStep() override;
    bool ActionWidget(Engine::SceneObject* panel, Engine::SceneObject*& widget) const override;
};

// Weapon evolve (no starter either); leaving the hero screen leads to the campaign instead.
class StepEvolveWeapon final : public EquipTabGuide {
    ZEL_COMPONENT(StepEvolveWeapon)

public:
    static const EquipTabGuideTerms TERMS;
    static constexpr const char* HUB = "ui/map_new/select_battle_type_view";
    static constexpr uint32_t LEAVE_TALK = 900001132;
    const EquipTabGuideTerms& Terms() const override { return TERMS; }
    void OpenedMainUIView(MainUI::MainUIView*) override { PlayMainStory(); }
    void PlayStory1Complate() override { PointAtHeroButton(); }
    bool OpenedHeroView(Note* note) override { return HeroScreenNote(note); }
    bool OpenedEquipNewStrengthenRefineView(Note* note) override { return DetailScreenNote(note); }
    bool EquipNewStrengthenRefineViewChangeToggle(Note* note) override { return TabNote(note); }
    void EquipNewStrengthenRefineViewChangeToggleSimulate() override { SwitchTabOn(); }
    bool OpenSelectBattleType(Note* note);
    bool LOBBY2CLIENT_EVOLVEEQUIP_RET_Handler(Note* note) { return ReplyHandler(note); }
    // Every shown material cell has enough; no cell is enough.
    static bool ObtainedEnoughMaterial(const std::vector<Engine::Ref<Equip::View::NeedResView>>& cells);

protected:
    void RegisterStep() override;
    bool ActionWidget(Engine::SceneObject* panel, Engine::SceneObject*& widget) const override;
    void HeroScreenClosed() override;
};

}  // namespace Zel::NewHand::Controller
