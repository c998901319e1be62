#pragma once

#include <cstdint>

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// The first hero gift: use the gift item in the bag, then on to the campaign's chapter map.
class StepFirstHeroGift final : public FunctionOpenStep {
    ZEL_COMPONENT(StepFirstHeroGift)

public:
    static constexpr uint32_t TARGET_ITEM_ID = 125020560;
    static constexpr const char* ITEM_BAG_VIEW = "ui/itembag/item_bag_view";
    static constexpr const char* SELECT_BATTLE_TYPE_VIEW = "ui/map_new/select_battle_type_view";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenItemBagView(Note* note);
    bool OpenedGetAwardView(Note* note);
    bool OpenSelectBattleType(Note* note);
    bool OpenedSelectChapterView(Note* note) override;
    void PlayStory1Complete();
    void PlayStory2Complete();
    void GetAwardViewAutoClose();
    // Run at the end of the frame of their notes.
    void OpenItemBagViewCoroutine();
    void CloseItemBagViewCoroutine();
    void CloseChapterInfoViewCoroutine();

    // The five views' observers off the hub, the two base pairs among them.
    void UnRegisterStep() override;

protected:
    // The five views the guide walks through observed, the chapter map and the stage detail through the
    // base pairs.
    void RegisterStep() override;
};

}  // namespace Zel::NewHand::Controller
