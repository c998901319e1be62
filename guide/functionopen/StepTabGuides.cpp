/*
 * Guides the player to one tab of a window, once for the recharge gift and once for the daily
 * task. Both start with a story on the main screen, highlight the button of the window, then show
 * a copy of the wanted tab whose tap turns on the real one. The closing story hangs on the
 * window's own tab notice and not on the tap. The main screen is kept as a reference between the
 * opening story and its end, and the windows are looked up again whenever they are needed.
 */
#include "guide/functionopen/StepTabGuides.h"

#include <memory>

#include "economy/recharge/RechargeShopView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/task/TaskView.h"
#include "home/mainui/MainUIView.h"

namespace Zel::NewHand::Controller {

namespace {
// The button of the main screen given to the guide, while that screen lives.
Engine::SceneObject* MainButton(const Engine::Ref<Engine::SceneObject>& screen,
                                const MainScreenButton& button) {
    // The screen may be gone once the story has ended, so the reference is resolved here; a lost
    // screen or one without the MainUIView component gives null.
    Engine::SceneObject* o = screen.get();
    auto* main = o ? o->GetComponent<MainUI::MainUIView>() : nullptr;
    return main ? button(*main) : nullptr;
}

// An index past the end gives null instead of reading outside the list. GIFT_TAB is 2 and needs at
// least three toggles, DAILY_TAB is 1 and needs two. The element itself may also resolve to null.
template <class List>
Engine::UIToggle* ToggleAt(const List& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}
}  // namespace

// --- recharge gift

void StepRechargeGift::RegisterStep() {
    Observe(RECHARGE_VIEW, &StepRechargeGift::OpenRechargeShopView);
    Observe(CHANGE_TOGGLE, &StepRechargeGift::RechargeShopViewChangeToggle);
}

void StepRechargeGift::OpenedMainUIView(MainUI::MainUIView* view) {
    PreOpenChildMainUIView();
    // Stored before the story starts, because PointAtRechargeButton() reads it from the end of
    // that story.
    m_mainScreen = view ? view->gameObject() : nullptr;
    PlayStoryThen(STORY_START, &StepRechargeGift::PointAtRechargeButton);
}

void StepRechargeGift::PointAtRechargeButton() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    if (Engine::SceneObject* button = MainButton(m_mainScreen, &MainUI::MainUIView::btnCharge))
        guide->ExceptGameObject(button);
}

bool StepRechargeGift::OpenRechargeShopView(Note* note) {
    if (!IsOpen(note))
        return true;
    Open();
    // The callbacks below hold a reference instead of a bare pointer, since both the delay and the
    // wait for the player's tap can outlast this step.
    Engine::Ref<StepRechargeGift> self(this);
    AtFrameEnd(
        [self] {
            // The window is fetched when the delay of TAB_COPY_DELAY has passed, not when the
            // notice came, as it may have closed in between.
            auto* window = OpenedView<Recharge::View::RechargeShopView>(RECHARGE_VIEW);
            if (window && self.get())
                HighlightTabCopy(ToggleAt(window->ToggleList(), GIFT_TAB), [self] {
                    if (StepRechargeGift* step = self.get())
                        step->RechargeShopViewTagsClickHandler();
                });
        },
        TAB_COPY_DELAY);
    return true;
}

// The player taps a copy, so the real toggle has to be switched from here. A window closed in the
// meantime or a missing tab makes the tap do nothing.
void StepRechargeGift::RechargeShopViewTagsClickHandler() {
    auto* window = OpenedView<Recharge::View::RechargeShopView>(RECHARGE_VIEW);
    if (Engine::UIToggle* tab = window ? ToggleAt(window->ToggleList(), GIFT_TAB) : nullptr)
        tab->value(true);
}

bool StepRechargeGift::RechargeShopViewChangeToggle(Note* note) {
    // A missing note or a body that yields no int32_t counts as the wrong tab. For example, a body
    // of 1 returns false and leaves the guide as it is, while 2 equals GIFT_TAB and goes on to the
    // closing story.
    const std::shared_ptr<int32_t> tab = note ? note->Body().As<int32_t>() : nullptr;
    if (!tab || *tab != GIFT_TAB)
        return false;
    // Highlight and mask are removed before the story starts. Without a controller this part is
    // skipped, but the story is still requested.
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        guide->ClearExceptGameObject();
        guide->ShowMask(false);
    }
    PlayStoryThen(STORY_END, [this] { EndGuide(); });
    return true;
}

// --- daily task

void StepDailyTask::RegisterStep() {
    RegisterObserverTaskView();
    RegisterObserverTaskViewChangeToggle();
}

void StepDailyTask::UnRegisterStep() {
    RemoveObserverTaskView();
    RemoveObserverTaskViewChangeToggle();
    FunctionOpenStep::UnRegisterStep();
}

void StepDailyTask::OpenedMainUIView(MainUI::MainUIView* view) {
    PreOpenChildMainUIView();
    // The opening story runs without the mask; PointAtTaskButton() puts it on when there is a
    // button to point at.
    OpenWithoutMask();
    m_mainScreen = view ? view->gameObject() : nullptr;
    PlayStoryThen(STORY_START, &StepDailyTask::PointAtTaskButton);
}

void StepDailyTask::PointAtTaskButton() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->ShowMask(true);
    if (Engine::SceneObject* button = MainButton(m_mainScreen, &MainUI::MainUIView::btnTask))
        guide->ExceptGameObject(button);
}

bool StepDailyTask::OpenTaskView(Note* note) {
    if (!IsOpen(note))
        return true;
    Open();
    Engine::Ref<StepDailyTask> self(this);
    // Passes no delay of its own, unlike the recharge guide. The window and the step are both
    // checked again when the callback runs.
    AtFrameEnd([self] {
        auto* window = OpenedView<Task::View::TaskView>(TASK_VIEW);
        if (window && self.get())
            HighlightTabCopy(ToggleAt(window->toggleList, DAILY_TAB), [self] {
                if (StepDailyTask* step = self.get())
                    step->TaskViewTagsClickHandler();
            });
    });
    return true;
}

void StepDailyTask::TaskViewTagsClickHandler() {
    auto* window = OpenedView<Task::View::TaskView>(TASK_VIEW);
    if (Engine::UIToggle* tab = window ? ToggleAt(window->toggleList, DAILY_TAB) : nullptr)
        tab->value(true);
}

// The note is not read, so a change to whichever tab ends this guide, where the recharge guide
// insists on its gift tab.
bool StepDailyTask::TaskViewChangeToggle(Note*) {
    Clear();
    Mask(false);
    PlayStoryThen(STORY_END, [this] { EndGuide(); });
    return true;
}

}  // namespace Zel::NewHand::Controller
