/*
 * Drives two guided lessons, 900 on the first recruitment and 1100 on the formation's third seat,
 * as chains of window notifications. Start either finishes at once, judging by hero 6, or
 * registers the handlers; after that the player's own clicks open and close windows and so choose
 * which handler runs next. Apart from Finished(), the handlers keep no state between calls: they
 * fetch the guide and the open window afresh. Leave points are synced along the way, while
 * SyncServerStep stores the step itself once per lesson, at a different moment in the two.
 */
#include "guide/newhand/Steps0900.h"

#include "economy/lottery/LotteryChooseView.h"
#include "economy/lottery/LotteryRewardView.h"
#include "economy/lottery/LotteryView.h"
#include "engine/ui/UILabel.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "home/mainui/MainUIView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

// Opens the overlay and highlights the control.
void PointAt(Engine::SceneObject* target) {
    // The overlay is opened first and the target exempted on it second. Without a guide nothing
    // happens, so the end-of-frame callbacks below can call this unchecked.
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        guide->ExceptGameObject(target);
    }
}

}  // namespace

// --- 900

void Step00900::Start() {
    MDebug::Log("900");
    // A player who already has hero 6 leaves here, before anything is observed.
    if (OwnsHero(HERO)) {
        MDebug::Log("901");
        Finish();
        return;
    }
    MDebug::Log("902");
    WhenMainScreenOpens(&Step00900::OpenedMainUIView, "903", "904");
    Observe(Lottery::View::LotteryView::PrefabPath, &Step00900::OpenedLotteryView);
    Observe(Lottery::View::LotteryChooseView::PrefabPath, &Step00900::OpenedLotteryChooseView);
    Observe(Lottery::View::LotteryRewardView::PrefabPath, &Step00900::OpenedLotteryRewardView);
    Observe(NewHandController::NEW_HAND_LOTTERY_CLOSE_MODEL, &Step00900::LotteryRewardViewCloseModel);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &Step00900::OpenViewStartMove);
}

// Closing notifications, and openings after the step is finished, are ignored. Coming back to the
// main screen before that shows the hint again.
bool Step00900::OpenedMainUIView(Observers::INotification* note) {
    MDebug::Log("905");
    NewHandController* guide = Guide();
    if (!IsOpen(note) || !guide || Finished())
        return true;
    MDebug::Log("906");
    PointAt(MainScreenWidget(&MainUI::MainUIView::btnLottery));
    guide->GuiderTalk(TALK);
    guide->SyncLeavePoint(80300109);
    return true;
}

// This notification is not tied to one window, so its body is compared with the lottery window's
// path and other windows leave the overlay as it is. For the lottery window the overlay turns
// invisible until OpenedLotteryView points at the normal draw.
bool Step00900::OpenViewStartMove(Observers::INotification* note) {
    MDebug::Log("920");
    if (!NoteBodyIs(note, Lottery::View::LotteryView::PrefabPath)) {
        MDebug::Log("921");
        return false;
    }
    MDebug::Log("922");
    OpenInvisible();
    return true;
}

// Handles both ends of the window's life. Finished() is tested before either, so a later close
// cannot store or finish the step a second time.
bool Step00900::OpenedLotteryView(Observers::INotification* note) {
    MDebug::Log("907");
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("908");
        // The window is looked up when the callback runs, not when it is queued: if it has closed
        // by the frame's end, OpenedView gives null and nothing is highlighted.
        StartCoroutine(AtEndOfFrame([] {
                           MDebug::Log("910");
                           using Window = Lottery::View::LotteryView;
                           if (Window* window = OpenedView<Window>(Window::PrefabPath))
                               PointAt(window->objNormal.get());
                       }),
                       "PointToNormalDraw");
        guide->SyncLeavePoint(80400101);
    } else if (IsClose(note)) {
        MDebug::Log("909");
        // The one place where this step is stored. A player who quits before closing the lottery
        // window has leave points synced, but not the step.
        guide->SyncServerStep(stepIndex);
        Finish(80400106);
    }
    return true;
}

bool Step00900::OpenedLotteryChooseView(Observers::INotification* note) {
    MDebug::Log("911");
    NewHandController* guide = Guide();
    if (IsClose(note))
        MDebug::Log("913");
    if (!IsOpen(note) || !guide)
        return true;
    MDebug::Log("912");
    guide->SyncLeavePoint(80400102);
    StartCoroutine(AtEndOfFrame([] {
                       MDebug::Log("914");
                       using Chooser = Lottery::View::LotteryChooseView;
                       Chooser* chooser = OpenedView<Chooser>(Chooser::PrefabPath);
                       Engine::UILabel* label = chooser ? chooser->labelBtnLabelOne.get() : nullptr;
                       // The highlight goes on the label's parent, the object that holds the text,
                       // rather than on the text alone.
                       if (label)
                           PointAt(label->gameObject()->parent());
                   }),
                   "PointToSingleDraw");
    return true;
}

// The overlay is closed while the result is shown and comes back through
// LotteryRewardViewCloseModel. Once the result closes, the player is sent to the lottery window's
// close button, and that closing ends the step in OpenedLotteryView.
bool Step00900::OpenedLotteryRewardView(Observers::INotification* note) {
    MDebug::Log("915");
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    if (IsOpen(note)) {
        MDebug::Log("916");
        guide->CloseNewHandView();
        guide->SyncLeavePoint(80400103);
    } else if (IsClose(note)) {
        MDebug::Log("917");
        PointAtCloseButton<Lottery::View::LotteryView>();
        guide->SyncLeavePoint(80400105);
    }
    return true;
}

// Falls between the reward window's opening and its closing, as the leave points show: 80400103 on
// opening, 80400104 after this story, 80400105 on closing. The overlay is dropped for the story,
// then PlayStory1Comp points at the reward window's close button.
bool Step00900::LotteryRewardViewCloseModel(Observers::INotification*) {
    MDebug::Log("918");
    if (NewHandController* guide = Guide())
        guide->CloseNewHandView();
    PlayStoryThen(STORY, &Step00900::PlayStory1Comp);
    return true;
}

void Step00900::PlayStory1Comp() {
    MDebug::Log("919");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->SyncLeavePoint(80400104);
    PointAtCloseButton<Lottery::View::LotteryRewardView>();
}

void Step00900::OnDestroy() {
    StopObserving();
}

// --- 1100

void Step01100::Start() {
    MDebug::Log("1100");
    // Two ways out: hero 6 is already in the formation, or there is no hero 6 to place. Owned but
    // not yet placed is the one case that goes on.
    if (InSortie(HERO) || !OwnsHero(HERO)) {
        MDebug::Log("1101");
        Finish();
        return;
    }
    MDebug::Log("1102");
    WhenMainScreenOpens(&Step01100::OpenedMainUIView, "1103", "1104");
    Observe(Hero::View::HeroArrangeView::PrefabPath, &Step01100::OpenedHeroArrangeView);
    Observe(HERO_LIST_VIEW, &Step01100::OpenedHeroListView);
}

bool Step01100::OpenedMainUIView(Observers::INotification* note) {
    MDebug::Log("1105");
    NewHandController* guide = Guide();
    if (!IsOpen(note) || !guide || Finished())
        return true;
    MDebug::Log("1106");
    PointAt(MainScreenWidget(&MainUI::MainUIView::btnHero));
    guide->GuiderTalk(HERO_TALK);
    return true;
}

bool Step01100::OpenedHeroArrangeView(Observers::INotification* note) {
    MDebug::Log("1107");
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("1108");
        guide->SyncLeavePoint(80500101);
        StartCoroutine(PointToThirdSeat(), "PointToThirdSeat");
    } else if (IsClose(note)) {
        // Progress is stored only once the picker has been used: an early close replays the step.
        MDebug::Log("1109");
        Finish(80500104);
    }
    return true;
}

// The overlay opens before the wait and the seat is highlighted after it. The formation and the
// guide are both fetched after the co_await, because either can be gone by the time the coroutine
// resumes.
Engine::Task Step01100::PointToThirdSeat() {
    MDebug::Log("1110");
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    co_await Engine::EndOfFrame();
    using Formation = Hero::View::HeroArrangeView;
    Formation* formation = OpenedView<Formation>(Formation::PrefabPath);
    NewHandController* guide = Guide();
    if (!formation || !guide)
        co_return;
    // Seats count from zero: index 2 is the third seat, as index 1 is the second in Step01400.
    guide->ExceptGameObject(formation->GetSpecificPosition(2));
    guide->GuiderTalk(SEAT_TALK);
}

bool Step01100::OpenedHeroListView(Observers::INotification* note) {
    MDebug::Log("1111");
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("1112");
        guide->SyncLeavePoint(80500102);
        StartCoroutine(PointToFirstHeroListRow("1115"), "PointToFirstRow");
    } else if (IsClose(note)) {
        MDebug::Log("1113");
        guide->SyncLeavePoint(80500103);
        StartCoroutine(StoryAfterThePicker(), "StoryAfterThePicker");
    }
    return true;
}

// Keeps the overlay invisible for two seconds after the picker closes, then restores the mask's
// alpha and hides the mask before the story starts. The guide is fetched again after the wait
// instead of being held across it.
Engine::Task Step01100::StoryAfterThePicker() {
    MDebug::Log("1114");
    OpenInvisible();
    co_await Engine::WaitSeconds(2);
    if (NewHandController* guide = Guide()) {
        guide->ResetMaskAlpha();
        guide->ShowMask(false);
    }
    PlayStoryThen(STORY, &Step01100::PlayStory2Comp);
}

void Step01100::PlayStory2Comp() {
    MDebug::Log("1116");
    ClosedHeroListView();
}

// Runs after the story, through PlayStory2Comp, not directly on the picker's closing. The step is
// stored here, while the formation screen is still open, so that screen's closing only has to call
// Finish.
void Step01100::ClosedHeroListView() {
    MDebug::Log("1117");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->SyncServerStep(stepIndex);
    PointAtCloseButton<Hero::View::HeroArrangeView>();
}

void Step01100::OnDestroy() {
    StopObserving();
}

}  // namespace Zel::NewHand::Controller
