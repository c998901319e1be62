/*
 * Guides the player to place one particular hero in the formation. After a story on the main
 * screen, the prompt moves to the hero button, the formation's second seat and the first row of
 * the hero list. Closing the list leads to a second story and then to the formation's close
 * button, and closing the formation finishes the step.
 */
#include "guide/newhand/Steps0700.h"

#include "framework/log/MDebug.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "home/mainui/MainUIView.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

void Step00700::Start() {
    MDebug::Log("700");
    // There is nothing to teach if the hero is already placed, and nothing to place if the player
    // does not own it.
    if (InSortie(HERO) || !OwnsHero(HERO)) {
        MDebug::Log("701");
        Finish();
        return;
    }
    MDebug::Log("702");
    Observe(Hero::View::HeroArrangeView::PrefabPath, &Step00700::OpenedHeroArrangeView);
    Observe(HERO_LIST_VIEW, &Step00700::OpenedHeroListView);
    WhenMainScreenOpens(&Step00700::OpenedMainUIView, "703", "704");
}

bool Step00700::OpenedMainUIView(Observers::INotification* note) {
    MDebug::Log("705");
    if (!IsOpen(note) || Finished())
        return true;
    MDebug::Log("706");
    OpenWithoutMask();
    PlayStoryThen(STORY_HERO, &Step00700::PlayStory1Comp);
    return true;
}

void Step00700::PlayStory1Comp() {
    MDebug::Log("707");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // Runs only after the story, so this leave point means the story was played through to its
    // callback.
    guide->SyncLeavePoint(80200103);
    guide->OpenNewHandView();
    guide->ExceptGameObject(MainScreenWidget(&MainUI::MainUIView::btnHero));
}

bool Step00700::OpenedHeroArrangeView(Observers::INotification* note) {
    MDebug::Log("708");
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("709");
        OpenWithoutMask();
        StartCoroutine(PointToSecondSeat(), "PointToSecondSeat");
        guide->SyncLeavePoint(80200104);
    } else if (IsClose(note)) {
        MDebug::Log("710");
        OpenWithoutMask();
        // Finishing waits for the end of the frame instead of happening inside the close note.
        StartCoroutine(FinishNextFrame(), "FinishNextFrame");
    }
    return true;
}

Engine::Task Step00700::PointToSecondSeat() {
    MDebug::Log("711");
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    co_await Engine::EndOfFrame();
    using Formation = Hero::View::HeroArrangeView;
    // Looked up after the wait, because the view may have closed in the meantime. Seats count from
    // 0, so position 1 is the second seat.
    Formation* formation = OpenedView<Formation>(Formation::PrefabPath);
    if (NewHandController* guide = Guide(); guide && formation)
        guide->ExceptGameObject(formation->GetSpecificPosition(1));
}

Engine::Task Step00700::FinishNextFrame() {
    co_await Engine::EndOfFrame();
    MDebug::Log("712");
    if (NewHandController* guide = Guide())
        guide->SyncServerStep(stepIndex);
    Finish();
}

bool Step00700::OpenedHeroListView(Observers::INotification* note) {
    MDebug::Log("713");
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("714");
        OpenWithoutMask();
        StartCoroutine(PointToFirstHeroListRow("718"), "PointToFirstRow");
        guide->SyncLeavePoint(80200105);
    } else if (IsClose(note)) {
        MDebug::Log("715");
        guide->SyncLeavePoint(80200106);
        StartCoroutine(StoryAfterThePicker(), "StoryAfterThePicker");
    }
    return true;
}

Engine::Task Step00700::StoryAfterThePicker() {
    MDebug::Log("716");
    OpenInvisible();
    co_await Engine::WaitSeconds(2);
    if (NewHandController* guide = Guide()) {
        // OpenInvisible changed the mask's alpha for the two-second pause; resetting it keeps
        // later masks visible.
        guide->ResetMaskAlpha();
        guide->ShowMask(false);
    }
    PlayStoryThen(STORY_PICKED, &Step00700::PlayStory2Comp);
}

void Step00700::PlayStory2Comp() {
    MDebug::Log("717");
    ClosedHeroListView();
}

void Step00700::ClosedHeroListView() {
    MDebug::Log("719");
    // The close note that follows from this button is what makes OpenedHeroArrangeView finish the
    // step.
    PointAtCloseButton<Hero::View::HeroArrangeView>();
}

void Step00700::OnDestroy() {
    StopObserving();
}

}  // namespace Zel::NewHand::Controller
