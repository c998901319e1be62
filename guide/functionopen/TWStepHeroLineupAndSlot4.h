#pragma once

#include <cstdint>
#include <vector>

#include "game/GameResData.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::Shop::Model {
class GoodsInfo;
}

namespace Zel::NewHand::Controller {

// The fourth formation seat in the tutorial mode, a chain of periods under one trigger: the task, then
// recycling the hero order, buying the hero soul, and combining it in the bag. The shared sub-steps of the
// recycle, shop and bag screens live here; each period observes the ones it walks through, and the guide of
// the normal mode walks the recycle and shop ones too.
class SlotFourPeriod : public FunctionOpenStep {
public:
    static constexpr int32_t SOUL_TAB_INDEX = 1;
    static constexpr int32_t RECYCLE_TAB_INDEX = 0;
    static constexpr uint32_t HERO_ORDER = 141000300;
    static constexpr uint32_t SOUL_ID = 130002400;
    static constexpr uint32_t HERO_ID = 24;
    static constexpr uint32_t TASK_ID = 610130010;
    static constexpr uint32_t DIAMOND = 104;
    static constexpr const char* RECYCLE_VIEW = "ui/recycle/recycle_view";
    static constexpr const char* SELECT_ITEM_VIEW = "ui/recycle/select_item_view";
    static constexpr const char* RECYCLE_CONFIRM_VIEW = "ui/recycle/recycle_get_reward_view";
    static constexpr const char* BAG_VIEW = "ui/bag_new/bag_new_view";
    static constexpr const char* COMBINE_VIEW = "ui/itembag/combine_chip_view";
    static constexpr const char* GET_HERO_VIEW = "ui/itembag/get_hero_view";
    static constexpr const char* HERO_VIEW = "ui/hero/hero_view";
    static constexpr const char* NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE = "NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE";
    static constexpr const char* NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED =
        "NEW_HAND_RECYCLE_SELECT_VIEW_SELECTED";
    static constexpr const char* NEW_HAND_INITED_NEW_BAG_TABS = "NEW_HAND_INITED_NEW_BAG_TABS";
    static constexpr const char* NEW_HAND_REFRESHED_NEW_BAG_LIST = "NEW_HAND_REFRESHED_NEW_BAG_LIST";
    static constexpr const char* PERIOD_RECYCLE = "TWStepHeroLineupAndSlot4_1";
    static constexpr const char* PERIOD_SHOP = "TWStepHeroLineupAndSlot4_2";
    static constexpr const char* PERIOD_BAG = "TWStepHeroLineupAndSlot4_3";

    // Recycle sub-steps.
    bool OpenRecycleView(Note* note);
    bool RecycleViewChangeToggle(Note* note);
    bool OpenRecycleSelectItemView(Note* note);
    bool ChosenHeroOrder(Note* note);
    bool OpenGetRewardConfirmView(Note* note);
    virtual void RecycleChangeItemChain();
    // Shop sub-steps.
    bool OpenShopView(Note* note) override;
    bool OpenBuyGoodChooseNumView(Note* note) override;
    virtual void RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& goods,
                                             const std::vector<Game::GameResData>& rewards);
    // Bag sub-steps.
    bool InitedNewItemBagTabs(Note* note);
    bool RefreshedItemBagList(Note* note);
    bool OpenCombineChipView(Note* note);
    void NewItemBagChangeItemChain();
    void GetAwardViewAutoClose();
    // A period's reward pop-up: closed by itself after 2 s; once it has gone, the period's screen close.
    bool OpenGetAwardView(Note* note);

    // The base's observer pairs a period may have taken (main-screen sub-menu, task view and its tab, shop
    // and its count chooser), then the period's own.
    void UnRegisterStep() override;

protected:
    void OnDestroy() override;
    void WatchPurchases();
    // What a sub-step's note does first: the periods clear the highlights, the normal mode's guide opens
    // the guide view instead and keeps them.
    virtual void BeginNote() { Clear(); }
    // The recycle tab the guide leads to.
    virtual int32_t RecycleTab() const { return RECYCLE_TAB_INDEX; }
    // What the shop's frame task does with the mask: the first period shows it at the end of the frame, the
    // normal mode's guide also hides it until then, the shop period leaves it and clears before the wait.
    enum class ShopMask { ShowAtFrameEnd, HideUntilFrameEnd, ClearFirst };
    ShopMask shopMask = ShopMask::ShowAtFrameEnd;
    // What the closing of the recycle and shop screens and a bag list without the soul lead to.
    virtual void RecycleClosed() {}
    virtual void ShopClosed() {}
    virtual void SoulCellMissing() { EndGuide(); }
    virtual bool AnswerBagList() { return true; }
    // The close button lit after the reward pop-up: the recycle screen's unless a period says otherwise.
    virtual Engine::SceneObject* AwardCloseTarget();
    double bagTabsWait = 0.5;

private:
    bool m_watchingPurchases = false;
};

// Period 1: the main task's reward, then on to the recycle period.
class TWStepHeroLineupAndSlot4 final : public SlotFourPeriod {
    ZEL_COMPONENT(TWStepHeroLineupAndSlot4)

public:
    static constexpr float TALK_X = -200, TALK_Y = 90;

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedMainUISubMenu(Note* note) override;
    bool OpenTaskView(Note* note) override;
    bool TaskViewChangeToggle(Note* note) override;
    bool OpenGetAwardView(Note* note);
    bool OpenNewItemBagView(Note* note);
    bool OpenedHeroView(Note* note);
    bool OpenGetHeroView(Note* note);
    void TaskViewTagsClickHandler();

    uint8_t _getAwardSequence = 0;
    uint8_t _openedMainUISubMenuTimes = 0;
    bool hasGotTastReward = false;

protected:
    void Start() override;
    void RecycleClosed() override;
    void ShopClosed() override;

private:
    void TaskStoryDone();
    void FinalStoryDone();
    void RecycleStoryDone();
    // One frame after the task view opens: its tab 1 is lit, the copy's tap turning the real tab on.
    Engine::Task HighlightTaskTab();
};

// Period 2: decompose one hero order.
class TWStepHeroLineupAndSlot4_1 final : public SlotFourPeriod {
    ZEL_COMPONENT(TWStepHeroLineupAndSlot4_1)

public:
    void OpenedMainUIView(MainUI::MainUIView*) override {}
    bool OpenedMainUISubMenu(Note* note) override;

protected:
    void Start() override;
    void RecycleClosed() override { NextPeriod(PERIOD_SHOP); }

private:
    void StoryDone();
};

// Period 3: buy the hero soul in the general shop.
class TWStepHeroLineupAndSlot4_2 final : public SlotFourPeriod {
    ZEL_COMPONENT(TWStepHeroLineupAndSlot4_2)

public:
    void OpenedMainUIView(MainUI::MainUIView*) override {}
    bool OpenedMainUISubMenu(Note* note) override;

protected:
    void Start() override;
    void ShopClosed() override { NextPeriod(PERIOD_BAG); }

private:
    void StoryDone();
};

// Period 4: combine the soul into the hero; the chain ends here.
class TWStepHeroLineupAndSlot4_3 final : public SlotFourPeriod {
    ZEL_COMPONENT(TWStepHeroLineupAndSlot4_3)

public:
    void OpenedMainUIView(MainUI::MainUIView*) override {}
    bool OpenedMainUISubMenu(Note* note) override;
    bool OpenNewItemBagView(Note* note);
    bool OpenGetHeroView(Note* note);
    void GetHeroViewClose();

    bool hasRefreshedItemBagList = false;

protected:
    void Start() override;
    void SoulCellMissing() override { EndChain(); }
    bool AnswerBagList() override;
    Engine::SceneObject* AwardCloseTarget() override;
};

// The arrange period: the fourth seat and hero 24. Nothing in the chain adds it.
class TWStepHeroLineupAndSlot4_4 final : public SlotFourPeriod {
    ZEL_COMPONENT(TWStepHeroLineupAndSlot4_4)

public:
    static constexpr uint32_t LEAVE_POINT = 80200104;
    void OpenedMainUIView(MainUI::MainUIView*) override {}
    bool OpenedHeroArrangeView(Note* note);
    bool OpenedHeroListView(Note* note);
    bool RefreshedArrangeHeroList(Note* note);

    bool refreshed = false;

protected:
    void Start() override;

private:
    // The hero list closed: the arrange screen's close button, after a pause of 2 s without the mask's shade.
    Engine::Task ClosedHeroListViewCoroutine();
    void StoryDone();
};

}  // namespace Zel::NewHand::Controller
