/*
 * Holds two campaign lessons that share the route handlers of CampaignRouteStep. Step 1500 leads
 * the player from the main screen into another battle and finishes when the level-up view opens.
 * Step 1600 leads to the first chest of chapter 1: a story, the chest, the award window, a second
 * story, then the chapter page's closing, which finishes it. Its progress is stored earlier, as
 * soon as the award window opens.
 */
#include "guide/newhand/Steps1500.h"

#include "battle/EBattleEndType.h"
#include "campaign/mapnew/ChapterChestSubNode.h"
#include "campaign/mapnew/ChapterChestSubView.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapProxy.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/TutorialFunctions.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

// Gives null when there is no UI manager, so callers have one result to test.
MapNew::View::ChapterInfoView* ChapterPage() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using Page = MapNew::View::ChapterInfoView;
    return ui ? ui->Get<Page>(Page::PrefabPath) : nullptr;
}

// Any gap on the way, such as no page, no chest bar, an empty list or an empty first entry, gives
// null; only a complete chain reaches the chest's object.
Engine::SceneObject* FirstChapterChest() {
    MapNew::View::ChapterInfoView* page = ChapterPage();
    MapNew::View::ChapterChestSubNode* bar = page ? page->chestNode.get() : nullptr;
    if (!bar || bar->chestSubViews.empty() || !bar->chestSubViews.front())
        return nullptr;
    return bar->chestSubViews.front()->gameObject();
}

}  // namespace

// --- 1500

void Step01500::Start() {
    MDebug::Log("1500");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    // Once StageLocked(1, 3) is false the lesson is over before it starts, and nothing is
    // observed.
    if (!StageLocked(1, 3)) {
        Finish();
        return;
    }
    // Step01300 raises this flag and lowers it only when the player's combination plays. Clearing
    // it here keeps a leftover from carrying into this lesson's battle.
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->newHandMustComboSkill = false;
    WhenMainScreenOpens(&Step01500::OpenedMainUIView);
    Observe(MapNew::View::ChapterInfoView::PrefabPath, &CampaignRouteStep::OpenedChapterInfoView);
    ObserveRoute();
    Observe(Game::GameProxy::LEVELUP_VIEW, &Step01500::OpenedLevelupView);
}

bool Step01500::OpenedMainUIView(Observers::INotification* note) {
    if (IsOpen(note) && !Finished())
        PointToCampaignButton(TALK);
    return true;
}

bool Step01500::OpenedLevelupView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note))
        Finish(80800105);
    else if (IsClose(note))
        guide->SyncLeavePoint(80800106);
    return true;
}

// --- 1600

void Step01600::Start() {
    MDebug::Log("1600");
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto chapter = maps ? maps->GetChapterById(1) : nullptr;
    // Chest index 0 is the first chest, the one FirstChapterChest points at. If it has been
    // collected, or the chapter cannot be found, the step finishes without observing anything.
    if (!chapter || chapter->IsChapterChestGot(Game::EMapSubType::Normal, 0)) {
        Finish();
        return;
    }
    WhenMainScreenOpens(&Step01600::OpenedMainUIView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(GET_AWARD_VIEW, &Step01600::OpenedGetAwardView);
    Observe(MapNew::View::ChapterInfoView::PrefabPath, &CampaignRouteStep::OpenedChapterInfoView);
    ObserveHub();
}

bool Step01600::OpenedMainUIView(Observers::INotification* note) {
    if (IsOpen(note) && !Finished())
        PointToCampaignButton(0);
    return true;
}

// The story plays over an overlay without a mask; PlayStory1Comp opens the overlay again
// afterwards and points at the chest.
bool Step01600::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    if (Finished())
        return true;
    OpenWithoutMask();
    PlayStoryThen(STORY_CHEST, &Step01600::PlayStory1Comp);
    return true;
}

void Step01600::PlayStory1Comp() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    guide->ExceptGameObject(FirstChapterChest());
    guide->GuiderTalk(TALK);
}

// Opening the award window stores the step, so a player who quits during the second story has it
// stored already. Closing the window only syncs a leave point and starts that story; the step
// itself stays unfinished.
bool Step01600::OpenedGetAwardView(Observers::INotification* note) {
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        guide->SyncLeavePoint(80900101);
        OpenInvisible();
        guide->SyncServerStep(stepIndex);
    } else if (IsClose(note)) {
        guide->SyncLeavePoint(80900102);
        OpenWithoutMask();
        PlayStoryThen(STORY_CLOSE, &Step01600::PlayStory2Comp);
    }
    return true;
}

// The overlay is opened again before the shared tutorial function guides the player to close the
// chapter page.
void Step01600::PlayStory2Comp() {
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    Model::TutorialMainBattleFunctions::GuideToCloseChapterInfoView(0, 0, 0, 0);
}

// Opening only makes the overlay invisible; the chest hint waits for the chapter animation's
// notification. Closing the page finishes the step, and Finished() keeps later visits to the page
// from touching the overlay.
bool Step01600::OpenedChapterInfoView(Observers::INotification* note) {
    if (Finished())
        return true;
    if (IsOpen(note))
        OpenInvisible();
    else if (IsClose(note))
        Finish(80900103);
    return true;
}

}  // namespace Zel::NewHand::Controller
