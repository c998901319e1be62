/*
 * Leads the player through the first campaign stage by moving a prompt from view to view. Start
 * either finishes at once or adds observers; after that the views' open and close notes drive the
 * step, and leave points are synced along the way. Entering the battle adds a second set of
 * handlers, for anger changes, skill releases and the battle's end, and the level-up view's
 * opening finishes the step. _angerFullNum limits the full-anger prompts, while m_subscribed and
 * m_battleHooked tell OnDestroy which handlers to take back.
 */
#include "guide/newhand/Steps0400.h"

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/EBattleEndType.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/story/StoryController.h"
#include "framework/hub/Notification.h"
#include "framework/hub/NotificationBody.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/TutorialFunctions.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

void Step00400::Start() {
    MDebug::Log("400");
    // Cleared ahead of the checks below, so the flag is off even when the step finishes at once.
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->newHandMustComboSkill = false;
    NewHandController* guide = Guide();
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto first = maps ? maps->GetMapInfoByChapterIdAndMapIndex(1, Game::EMapSubType::Normal, 0) : nullptr;
    if (!guide)
        return;
    // A stage that can't be looked up ends the step just like one whose isLock() is false. Nothing
    // has been observed or subscribed yet, so this exit leaves nothing to undo.
    if (!first || !first->isLock()) {
        MDebug::Log("401");
        Finish();
        return;
    }
    MDebug::Log("402");
    if (IsViewOpen(UI::UIMgr::MAIN_UI_VIEW)) {
        MDebug::Log("403");
        guide->OpenNewHandView();
        // With the screen already up, the handler is called directly with an open note built here.
        // The note lives on the stack, which is enough because the handler reads it only before
        // returning. No observer for the main screen is added on this path, so reopening the
        // screen does not play the story again.
        Observers::Notification note(UI::UIMgr::MAIN_UI_VIEW, {}, std::string("open"));
        OpenedMainUIView(&note);
    } else {
        MDebug::Log("404");
        Observe(UI::UIMgr::MAIN_UI_VIEW, &Step00400::OpenedMainUIView);
    }
    Observe(MapNew::View::ChapterInfoView::PrefabPath, &Step00400::OpenedChapterInfoView);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &Step00400::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(MapNew::View::ChapterInfoDetailView::m_strPrefabPath, &Step00400::OpenedChapterInfoDetailView);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &Step00400::OpenViewStartMove);
    Observe(Game::GameProxy::LEVELUP_VIEW, &Step00400::OpenedLevelupView);
    Observe(MapNew::View::SelectBattleTypeView::PREFAB_PATH, &Step00400::OpenSelectBattleTypeView);
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->enterBattleHandler.Add(this, &Step00400::EnterBattleHandler);
        game->enterHomeHandler.Add(this, &Step00400::EnterHomeHandler);
        // Set only when the controller was there to take the handlers; OnDestroy relies on it
        // before removing them.
        m_subscribed = true;
    }
}

bool Step00400::OpenedMainUIView(Observers::INotification* note) {
    MDebug::Log("405");
    if (!IsOpen(note))
        return true;
    MDebug::Log("406");
    if (NewHandController* guide = Guide())
        guide->CloseNewHandView();
    // The story can outlast this step, so the callback holds a Ref and tests it instead of using a
    // bare this.
    Engine::Ref<Step00400> self(this);
    auto done = [self] {
        if (Step00400* step = self.get())
            step->PlayStory1Complate();
    };
    // Without a story controller the callback runs immediately, so the player still gets pointed
    // to the campaign button.
    if (Story::StoryController* stories = Story::StoryController::Instance())
        stories->PlayStory(STORY, done);
    else
        done();
    return true;
}

void Step00400::PlayStory1Complate() {
    MDebug::Log("407");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // The guide view was closed for the story and has to be open again before the button is
    // pointed at.
    guide->OpenNewHandView();
    Model::TutorialMainBattleFunctions::GuideToMainUIButton(0, 0, 0, 0);
    guide->SyncLeavePoint(80100101);
}

bool Step00400::OpenSelectBattleTypeView(Observers::INotification* note) {
    if (!IsOpen(note))
        return true;
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    // The card is looked up in a coroutine at the end of the frame rather than inside the opening
    // note.
    StartCoroutine(PointToHubCard(), "PointToHubCard");
    return true;
}

Engine::Task Step00400::PointToHubCard() {
    co_await Engine::EndOfFrame();
    // The controller and the card are both fetched after the wait, so neither is a pointer kept
    // from before it. If either is missing, nothing is highlighted.
    NewHandController* guide = Guide();
    if (Engine::SceneObject* card = guide ? CampaignCard() : nullptr)
        guide->ExceptGameObject(card, Engine::Vector2{0, -150});
}

bool Step00400::OpenViewStartMove(Observers::INotification* note) {
    MDebug::Log("433");
    // This note is sent for views in general and its body says which one is moving. Only the
    // chapter page matters here; for other views the handler returns false, unlike the handlers
    // that watch a single view.
    if (!NoteBodyIs(note, MapNew::View::ChapterInfoView::PrefabPath)) {
        MDebug::Log("434");
        return false;
    }
    MDebug::Log("435");
    if (NewHandController* guide = Guide()) {
        // The guide view is up from the moment the page starts to move, but with its mask
        // invisible. OpenedChapterInfoView makes the same two calls again once the page is open.
        guide->OpenNewHandView();
        guide->SetMaskAlphaAsInvisible();
    }
    return true;
}

bool Step00400::OpenedChapterInfoView(Observers::INotification* note) {
    MDebug::Log("408");
    if (!IsOpen(note))
        return true;
    MDebug::Log("409");
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        guide->SetMaskAlphaAsInvisible();
        guide->SyncLeavePoint(80100102);
    }
    return true;
}

bool Step00400::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    MDebug::Log("410");
    // The pointer to the stage starts from this note and not from the page's opening, so it
    // appears only after the chapter animation has reported its end.
    StartCoroutine(PointToNewestStage("411"), "PointToNewestStage");
    return true;
}

bool Step00400::OpenedChapterInfoDetailView(Observers::INotification* note) {
    MDebug::Log("412");
    if (!IsOpen(note))
        return true;
    MDebug::Log("413");
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    guide->OpenNewHandView();
    // The mask is taken off before the coroutine that points to the fight button starts.
    guide->ShowMask(false);
    StartCoroutine(PointToFight("414"), "PointToFight");
    guide->SyncLeavePoint(80100103);
    return true;
}

void Step00400::EnterBattleHandler() {
    MDebug::Log("415");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->SyncLeavePoint(80100104);
    guide->OpenNewHandView();
    guide->ShowMask(false);
    // The guide calls above run on each battle entry, the hooks below only once. Without this
    // check a second entry would add the same handlers again, and one anger change would then be
    // handled twice.
    if (m_battleHooked)
        return;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        battle->changeSoldierAngerHandler.Add(this, &Step00400::ChangeSoldierAngerHandler);
        battle->battleEndHandler.Add(this, &Step00400::BattleEndHandler);
    }
    if (auto* combo = Battle::Controller::BattleComboController::instance)
        combo->playDaZhaoAction.Add(this, &Step00400::PlayDaZhaoAction);
    m_battleHooked = true;
}

void Step00400::EnterHomeHandler() {
    MDebug::Log("416");
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(70000102);
}

// Both anger values are ignored; the state is read from the soldier itself.
void Step00400::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    MDebug::Log("419");
    // Each refusal has its own trace code so a log shows which condition held the prompt back.
    if (!OwnFighter(soldier)) {
        MDebug::Log("420");
        return;
    }
    MDebug::Log("421");
    if (!OwnFighterAtFullAnger(soldier)) {
        MDebug::Log("422");
        return;
    }
    MDebug::Log("423");
    // Allows two prompts: the counter goes from 0 to 1 with the first and from 1 to 2 with the
    // second, after which full anger stops here.
    if (_angerFullNum > 1) {
        MDebug::Log("424");
        return;
    }
    MDebug::Log("425");
    // The prompt waits for a fighting wave with its HUD shown: before, there is no item to point at, and
    // between waves the HUD takes no release. It counts once shown.
    if (WaitingForBattleToFight())
        return;
    // The lambda shares ownership of the fighter's info, so the info stays valid until the battle
    // is fighting. The soldier pointer is not carried into the wait.
    std::shared_ptr<Battle::Model::BattleSoldierInfo> fighter = soldier->BattleSoldierInfo();
    WhenBattleFights([this, fighter] { ShowAngerLesson(fighter); });
}

void Step00400::ShowAngerLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter) {
    NewHandController* guide = Guide();
    // Everything is checked again because time may have passed since the anger event: the fighter
    // may have spent its anger. Returning before the increment means a dropped prompt does not use
    // up one of the two.
    if (!guide || _angerFullNum > 1 || !StillAtFullAnger(fighter.get()))
        return;
    ++_angerFullNum;
    HighlightHudItem(fighter->formulaIndex);
    guide->ShowMask(true);
    guide->GuiderTalk(TALK);
    // Comes last, once the highlight, mask and talk are in place.
    FreezeBattle();
}

void Step00400::PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) {
    MDebug::Log("426");
    // Only a release by an own fighter takes the mask away and syncs the leave point; other
    // soldiers' releases leave the prompt alone.
    if (!OwnFighter(soldier)) {
        MDebug::Log("427");
        return;
    }
    MDebug::Log("428");
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        guide->ShowMask(false);
        guide->SyncLeavePoint(80100105);
    }
}

// The end type and the stars are ignored, so each outcome is handled alike. Finish is left to the
// level-up view.
void Step00400::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    MDebug::Log("429");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    EndGuidedBattle(80100106);
}

bool Step00400::OpenedLevelupView(Observers::INotification* note) {
    MDebug::Log("430");
    NewHandController* guide = Guide();
    // Once the step is finished, later level-up notes change nothing.
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("431");
        Finish(80100107);
    } else if (IsClose(note)) {
        MDebug::Log("432");
        guide->SyncLeavePoint(80100108);
    }
    return true;
}

// Mirrors Start and EnterBattleHandler: each Remove names the same object and method as its Add.
// The battle part must stay last, because the m_battleHooked check returns from the whole method.
void Step00400::OnDestroy() {
    StopObserving();
    if (m_subscribed)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->enterBattleHandler.Remove(this, &Step00400::EnterBattleHandler);
            game->enterHomeHandler.Remove(this, &Step00400::EnterHomeHandler);
        }
    if (!m_battleHooked)
        return;
    // The singletons are looked up again and tested, since they may have gone before this step
    // does.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        battle->changeSoldierAngerHandler.Remove(this, &Step00400::ChangeSoldierAngerHandler);
        battle->battleEndHandler.Remove(this, &Step00400::BattleEndHandler);
    }
    if (auto* combo = Battle::Controller::BattleComboController::instance)
        combo->playDaZhaoAction.Remove(this, &Step00400::PlayDaZhaoAction);
}

}  // namespace Zel::NewHand::Controller
