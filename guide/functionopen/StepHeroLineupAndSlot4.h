#pragma once

#include <cstdint>
#include <vector>

#include "game/GameResData.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::Shop::Model {
class GoodsInfo;
}

namespace Zel::NewHand::Controller {

// The fourth formation seat: claim the main task, recycle the hero order, buy the hero soul, combine it in
// the item bag and put hero 24 into the formation.
class StepHeroLineupAndSlot4 final : public FunctionOpenStep {
    ZEL_COMPONENT(StepHeroLineupAndSlot4)

public:
    static constexpr const char* TASK_ENTRY = "610130010";
    static constexpr uint32_t HERO_ORDER = 141000300;
    static constexpr uint32_t SOUL_ID = 130002400;
    static constexpr uint32_t DIAMOND = 104;
    static constexpr uint32_t HERO_ID = 24;
    static constexpr const char* RECYCLE_VIEW = "ui/recycle/recycle_view";
    static constexpr const char* SELECT_ITEM_VIEW = "ui/recycle/select_item_view";
    static constexpr const char* RECYCLE_CONFIRM_VIEW = "ui/recycle/recycle_get_reward_view";
    static constexpr const char* ITEM_BAG_VIEW = "ui/itembag/item_bag_view";
    static constexpr const char* COMBINE_VIEW = "ui/itembag/combine_chip_view";
    static constexpr const char* GET_HERO_VIEW = "ui/itembag/get_hero_view";
    static constexpr const char* HERO_VIEW = "ui/hero/hero_view";
    static constexpr const char* ARRANGE_VIEW = "ui/map/arrange_hero_main_view";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedMainUISubMenu(Note* note) override;
    bool OpenTaskView(Note* note) override;
    bool OpenGetAwardView(Note* note);
    bool OpenRecycleView(Note* note);
    bool RecycleViewChangeToggle(Note* note);
    bool OpenRecycleSelectItemView(Note* note);
    bool ChosenHeroOrder(Note* note);
    bool OpenGetRewardConfirmView(Note* note);
    bool OpenShopView(Note* note) override;
    bool OpenBuyGoodChooseNumView(Note* note) override;
    void RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& goods,
                                     const std::vector<Game::GameResData>& rewards);
    bool OpenItemBagView(Note* note);
    bool ItemBagViewChangeToggle(Note* note);
    bool HeroSoulClickHandler(Note* note);
    bool OpenCombineChipView(Note* note);
    bool OpenGetHeroView(Note* note);
    bool OpenedHeroView(Note* note);
    bool OpenArrangeHeroView(Note* note);
    void RecycleChangeItemChain();
    void ItemBagChangeItemChain();

    uint8_t _getAwardSequence = 0;
    uint8_t _openedMainUISubMenuTimes = 0;
    bool hasGotTastReward = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TaskStoryDone();
    void RecycleStoryDone();
    void ShopStoryDone();
    void EndStoryDone();
    bool m_watchingPurchases = false;
};

}  // namespace Zel::NewHand::Controller
