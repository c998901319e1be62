#pragma once

#include <cstdint>

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// Equipment strengthening: hero button, train button, the detail screen's equipment tab and its first
// entry's strengthen button; a closing story after a strengthen tap.
class StepEquip final : public FunctionOpenStep {
    ZEL_COMPONENT(StepEquip)

public:
    static constexpr uint32_t EQUIP_FUNCTION = 22;
    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenHeroInfoView(Note* note) override;
    bool OpenHeroDetailView(Note* note) override;
    bool HeroViewChangeToggle(Note* note) override;
    bool ClickEquipStrengthenHandler(Note* note) override;
    void UnRegisterStep() override;

protected:
    void RegisterStep() override;

private:
    // The equipment tab shown: its first entry's strengthen button, a frame later.
    Engine::Task HeroViewChangeToggleCoroutine();
    void EndStoryDone();
};

// Combining a hero soul in the item bag. Nothing starts it.
class StepNewCombineHero final : public FunctionOpenStep {
    ZEL_COMPONENT(StepNewCombineHero)

public:
    static constexpr uint32_t SOUL_ID = 130002300;
    static constexpr const char* ITEM_BAG_VIEW = "ui/itembag/item_bag_view";
    static constexpr const char* COMBINE_VIEW = "ui/itembag/combine_chip_view";
    static constexpr const char* GET_HERO_VIEW = "ui/itembag/get_hero_view";
    static constexpr const char* NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE =
        "NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_ITEM_HERO_SOUL_CLICK = "NEW_HAND_ITEM_HERO_SOUL_CLICK";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenItemBagView(Note* note);
    bool ItemBagViewChangeToggle(Note* note);
    bool HeroSoulClickHandler(Note* note);
    bool OpenCombineChipView(Note* note);
    bool OpenGetHeroView(Note* note);
    bool OpenGetAwardView(Note* note);
    void ItemBagChangeItemChain();
    void EndNewHand() { EndGuide(); }

    uint8_t _getAwardSequence = 0;

protected:
    void RegisterStep() override;

private:
    void StoryDone();
};

}  // namespace Zel::NewHand::Controller
