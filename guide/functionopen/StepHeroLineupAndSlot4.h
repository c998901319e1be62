#pragma once

#include <cstdint>
#include <vector>

#include "guide/functionopen/TWStepHeroLineupAndSlot4.h"

namespace Zel::NewHand::Controller {

// The fourth formation seat: claim the main task, recycle the hero order, buy the hero soul, combine it in
// the item bag and put hero 24 into the formation. The recycle and shop screens are led as in the tutorial
// mode's periods, each note opening the guide view first. Its recycle tab is the variant's too: only the
// hero-and-token tab decomposes the hero order.
class StepHeroLineupAndSlot4 final : public SlotFourPeriod {
    ZEL_COMPONENT(StepHeroLineupAndSlot4)

public:
    static constexpr const char* TASK_ENTRY = "610130010";
    static constexpr const char* ITEM_BAG_VIEW = "ui/itembag/item_bag_view";
    static constexpr const char* ARRANGE_VIEW = "ui/map/arrange_hero_main_view";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedMainUISubMenu(Note* note) override;
    bool OpenTaskView(Note* note) override;
    bool OpenGetAwardView(Note* note);
    // The recycle, shop and combine screens are the shared road's work, under this guide's own names.
    bool OpenRecycleView(Note* note);
    bool RecycleViewChangeToggle(Note* note);
    bool OpenRecycleSelectItemView(Note* note);
    bool ChosenHeroOrder(Note* note);
    bool OpenGetRewardConfirmView(Note* note);
    bool OpenShopView(Note* note) override;
    bool OpenBuyGoodChooseNumView(Note* note) override;
    void RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& goods,
                                     const std::vector<Game::GameResData>& rewards) override;
    bool OpenCombineChipView(Note* note);
    void RecycleChangeItemChain() override;
    bool OpenItemBagView(Note* note);
    bool ItemBagViewChangeToggle(Note* note);
    bool HeroSoulClickHandler(Note* note);
    bool OpenGetHeroView(Note* note);
    bool OpenedHeroView(Note* note);
    bool OpenedHeroArrangeView(Note* note);
    bool OpenedSeatsView(Note* note);
    bool OpenArrangeHeroView(Note* note);
    bool ArrangeOneHeroHandler(Note* note);
    void ItemBagChangeItemChain();

    uint8_t _getAwardSequence = 0;
    uint8_t _openedMainUISubMenuTimes = 0;
    bool hasGotTastReward = false;

protected:
    void Start() override;
    void RegisterStep() override;
    void BeginNote() override { Open(); }
    void RecycleClosed() override;
    void ShopClosed() override;

private:
    void TaskStoryDone();
    void RecycleStoryDone();
    void ShopStoryDone();
    void EndStoryDone();
    // The formation's frame task: hero 24's button, or the guide's end when the list lacks it.
    Engine::Task FindHero24();
};

}  // namespace Zel::NewHand::Controller
