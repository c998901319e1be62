/*
 * Runs the last two steps of the guide, both built on the shared campaign route. Each Start first
 * checks whether the stage it leads to is still locked, then clears the forced combo flag and
 * subscribes to the main screen and the route. The main screen plays a story, and the story's
 * callback highlights the campaign button. Step 1800 closes with the end of a battle, while step
 * 2000 ends the guide as soon as one is entered.
 */
#include "guide/newhand/Steps1800.h"

#include "battle/EBattleEndType.h"
#include "campaign/mapnew/MapController.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "home/mainui/MainUIView.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

void EndTheGuide() {
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->FinishNewHand();
}

void ClearMustComboSkill() {
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->newHandMustComboSkill = false;
}

}  // namespace

// --- 1800

void Step01800::Start() {
    MDebug::Log("1800");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    // An unlocked stage means that the player is already past this lesson, so the step finishes
    // without subscribing to anything.
    if (!StageLocked(1, 4)) {
        Finish();
        return;
    }
    ClearMustComboSkill();
    WhenMainScreenOpens(&Step01800::OpenedMainUIView);
    ObserveRoute();
}

bool Step01800::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note) || Finished())
        return true;
    OpenWithoutMask();
    PlayStoryThen(STORY, &Step01800::PlayStory1Comp);
    return true;
}

void Step01800::PlayStory1Comp() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // The first leave point of the step; the next three are handed to the base class in the
    // constructor, and 81100105 follows at the battle's end.
    guide->SyncLeavePoint(81100101);
    guide->OpenNewHandView();
    guide->ExceptGameObject(MainScreenWidget(&MainUI::MainUIView::btnCopy));
    guide->GuiderTalk(TALK);
}

void Step01800::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return;
    guide->SyncLeavePoint(81100105);
    // Progress is sent before Finish, and Finished() then keeps a later battle end from sending it
    // twice.
    guide->SyncServerStep(stepIndex);
    Finish();
    OpenWithoutMask();
}

// --- 2000

void Step02000::Start() {
    MDebug::Log("2000");
    // Once the first stage of chapter 2 is open, the whole guide is ended here, not just this
    // step.
    if (!StageLocked(CHAPTER, 0)) {
        EndTheGuide();
        return;
    }
    ClearMustComboSkill();
    WhenMainScreenOpens(&Step02000::OpenedMainUIView);
    ObserveRoute();
}

bool Step02000::OpenedMainUIView(Observers::INotification* note) {
    if (!IsOpen(note))
        return true;
    OpenWithoutMask();
    PlayStoryThen(STORY, &Step02000::PlayStory1Comp);
    return true;
}

void Step02000::PlayStory1Comp() {
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        guide->ExceptGameObject(MainScreenWidget(&MainUI::MainUIView::btnCopy));
    }
}

bool Step02000::OpenedChapterInfoView(Observers::INotification* note) {
    if (!IsOpen(note))
        return true;
    OpenInvisible();
    // Replaces the base handling of the page: stage argument 0 goes with chapter 2, the same pair
    // that Start tests.
    if (MapNew::Controller::MapController* maps = MapNew::Controller::MapController::Instance())
        maps->OpenChapter(Game::EMapSubType::Normal, CHAPTER, 0);
    return true;
}

void Step02000::EnterBattleHandler() {
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(81200103);
    // Listening for battle entry stops before the guide ends, so a further battle does not come
    // back here.
    StopHearingBattleEntry();
    EndTheGuide();
}

}  // namespace Zel::NewHand::Controller
