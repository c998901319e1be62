#pragma once

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// The recharge window's gift tab opens: the main screen's recharge button, a copy of the gift tab; switching
// to the gift tab by any means plays the closing story.
class StepRechargeGift final : public FunctionOpenStep {
    ZEL_COMPONENT(StepRechargeGift)

public:
    static constexpr uint32_t STORY_START = 700000016, STORY_END = 700000017;
    static constexpr int32_t GIFT_TAB = 2;
    static constexpr float TAB_COPY_DELAY = 0.5f;
    static constexpr const char* RECHARGE_VIEW = "ui/recharge_shop/recharge_shop_view";
    static constexpr const char* CHANGE_TOGGLE = "NEW_HAND_RECHARGE_SHOP_VIEW_CHANGE_TOGGLE";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenRechargeShopView(Note* note);
    bool RechargeShopViewChangeToggle(Note* note);
    // The tab copy's tap: the open recharge window's gift tab turns on.
    void RechargeShopViewTagsClickHandler();

protected:
    void RegisterStep() override;

private:
    void PointAtRechargeButton();
    Engine::Ref<Engine::SceneObject> m_mainScreen;
};

// The task window's daily tab opens: the main screen's task button, a copy of the daily tab; the window's
// tab refresh plays the closing story.
class StepDailyTask final : public FunctionOpenStep {
    ZEL_COMPONENT(StepDailyTask)

public:
    static constexpr uint32_t STORY_START = 700000020, STORY_END = 700000021;
    static constexpr size_t DAILY_TAB = 1;
    static constexpr const char* TASK_VIEW = "ui/task/task_view";
    static constexpr const char* CHANGE_TOGGLE = "NEW_HAND_TASK_VIEW_CHANGE_TOGGLE";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenTaskView(Note* note) override;
    bool TaskViewChangeToggle(Note* note) override;
    // The tab copy's tap: the open task window's daily tab turns on.
    void TaskViewTagsClickHandler();
    // The base's pairs for the window and its tab notice, then the guide's own.
    void UnRegisterStep() override;

protected:
    void RegisterStep() override;

private:
    void PointAtTaskButton();
    Engine::Ref<Engine::SceneObject> m_mainScreen;
};

}  // namespace Zel::NewHand::Controller
