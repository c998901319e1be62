/*
 * Holds two guided steps that share no state: collecting the first chapter chest, and playing the
 * second campaign stage. In both, Start checks the player's progress and either finishes at once
 * or adds observers, whose notes then move the prompt along. The chest step runs from the chapter
 * page to the reward view and finishes when the page closes. The stage step goes from the main
 * screen into the battle, where it adds battle handlers once, and finishes when the level-up view
 * closes. What each step subscribed to is taken back in its OnDestroy.
 */
#include "guide/newhand/Steps0600.h"

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/EBattleEndType.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "framework/hub/Notification.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/TutorialFunctions.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;
using Model::TutorialMainBattleFunctions;

// --- 600

void Step00600::Start() {
    MDebug::Log("600");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    guide->ShowMask(false);
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto chapter = maps ? maps->GetChapterById(1) : nullptr;
    // A chapter that can't be found counts as done, like a chest already taken. The guide view has
    // been opened by this point, with its mask off.
    if (!chapter || chapter->IsMapChestGot(Game::EMapSubType::Normal, 0)) {
        MDebug::Log("601");
        Finish();
        return;
    }
    MDebug::Log("602");
    // These four observers are added before the early return below, because the reward view and
    // the closing of the page matter whether or not the page is open already.
    Observe(GET_AWARD_VIEW, &Step00600::OpenedGetAwardView);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &Step00600::OpenViewStartMove);
    Observe(MapNew::View::ChapterInfoView::PrefabPath, &Step00600::OpenedChapterInfoView);
    Observe(MapNew::View::SelectBattleTypeView::PREFAB_PATH, &Step00600::PointToHubCampaignCard);
    // With the page already open the chest can be pointed at straight away, and neither the main
    // screen nor the chapter animation needs watching.
    if (IsViewOpen(MapNew::View::ChapterInfoView::PrefabPath)) {
        MDebug::Log("603");
        PointToChest();
        return;
    }
    MDebug::Log("604");
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP, &Step00600::GuideToNewestStage);
    if (IsViewOpen(UI::UIMgr::MAIN_UI_VIEW)) {
        MDebug::Log("605");
        // An already open main screen is handled by passing the handler an open note made here, so
        // both branches run the same code.
        Observers::Notification note(UI::UIMgr::MAIN_UI_VIEW, {}, std::string("open"));
        OpenedMainUIView(&note);
    } else {
        MDebug::Log("606");
        Observe(UI::UIMgr::MAIN_UI_VIEW, &Step00600::OpenedMainUIView);
    }
}

// Both ways to the chest end here: Start calls it directly when the page is open, and
// PointToChestNextFrame calls it after the chapter animation.
void Step00600::PointToChest() {
    MDebug::Log("607");
    TutorialMainBattleFunctions::GuideToStageChestInChapterInfoView(0, 0, TALK, 0, 0);
}

bool Step00600::OpenedMainUIView(Observers::INotification* note) {
    MDebug::Log("608");
    if (!IsOpen(note))
        return true;
    MDebug::Log("609");
    OpenWithoutMask();
    TutorialMainBattleFunctions::GuideToMainUIButton(0, 0, 0, 0);
    return true;
}

bool Step00600::OpenViewStartMove(Observers::INotification* note) {
    MDebug::Log("621");
    // The body names the view that is moving. For the chapter page the guide view opens with an
    // invisible mask before the page has arrived; other views are turned down with false.
    if (!NoteBodyIs(note, MapNew::View::ChapterInfoView::PrefabPath)) {
        MDebug::Log("622");
        return false;
    }
    OpenInvisible();
    return true;
}

// Despite its name, this leads to the chest and not to a stage.
bool Step00600::GuideToNewestStage(Observers::INotification*) {
    MDebug::Log("613");
    UI::UIMgr* ui = UI::UIMgr::Instance();
    NewHandController* guide = Guide();
    // The guide view is opened and its mask dropped only if the UI manager already has that view.
    // The coroutine below starts either way.
    if (guide && ui && ui->Get<View::NewHandView>(View::NewHandView::PrefabPath)) {
        MDebug::Log("614");
        guide->OpenNewHandView();
        guide->ShowMask(false);
    }
    StartCoroutine(PointToChestNextFrame(), "PointToChest");
    return true;
}

Engine::Task Step00600::PointToChestNextFrame() {
    // Lets the note's handler return and the frame end before the chest is pointed at.
    co_await Engine::EndOfFrame();
    MDebug::Log("615");
    PointToChest();
}

bool Step00600::OpenedChapterInfoView(Observers::INotification* note) {
    MDebug::Log("610");
    NewHandController* guide = Guide();
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("611");
        // Only prepares the guide view; pointing to the chest is left to the animation note or to
        // Start.
        OpenInvisible();
    } else if (IsClose(note)) {
        MDebug::Log("612");
        // The server is told of this step's index before Finish passes on. Closing the page is the
        // only condition tested here; the chest itself is not asked about again.
        guide->SyncServerStep(stepIndex);
        Finish();
        guide->OpenNewHandView();
        guide->SyncLeavePoint(80200102);
    }
    return true;
}

bool Step00600::OpenedGetAwardView(Observers::INotification* note) {
    MDebug::Log("616");
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    if (IsOpen(note)) {
        MDebug::Log("617");
        guide->OpenNewHandView();
        guide->ShowMask(false);
        // Drops a timer left from an earlier opening so the 2 seconds count from the latest one.
        // If the view opens at 0 s and again at 1.5 s, it closes at 3.5 s and not at 2 s.
        CancelInvoke("GetAwardViewAutoClose");
        Invoke("GetAwardViewAutoClose", 2.0f, [this] { GetAwardViewAutoClose(); });
        guide->SyncLeavePoint(80200101);
    } else if (IsClose(note)) {
        MDebug::Log("618");
        guide->OpenNewHandView();
        guide->ShowMask(false);
        // Reached whether the player or the timer closed the view, so both lead on to the page's
        // close button.
        StartCoroutine(PointToCloseNextFrame(), "PointToClose");
    }
    return true;
}

Engine::Task Step00600::PointToCloseNextFrame() {
    co_await Engine::EndOfFrame();
    MDebug::Log("619");
    // Closing the page, as pointed to here, produces the close note on which OpenedChapterInfoView
    // finishes the step.
    TutorialMainBattleFunctions::GuideToCloseChapterInfoView(0, 0, 0, 0);
}

// Only asks for the closing; what follows is done by OpenedGetAwardView when the close note
// arrives.
void Step00600::GetAwardViewAutoClose() {
    MDebug::Log("620");
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(GET_AWARD_VIEW);
}

void Step00600::OnDestroy() {
    // Observers are all this step has to take back, as it adds no handlers to the game controller
    // or the battle.
    StopObserving();
}

// --- 800

void Step00800::Start() {
    MDebug::Log("800");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    // Map indexes count from 0, so 1 is the second stage; Step00400 asks for index 0.
    auto second = maps ? maps->GetMapInfoByChapterIdAndMapIndex(1, Game::EMapSubType::Normal, 1) : nullptr;
    // A missing stage and one whose isLock() is false both finish the step before anything is
    // observed.
    if (!second || !second->isLock()) {
        MDebug::Log("801");
        Finish();
        return;
    }
    MDebug::Log("802");
    // Cleared only when the step really runs, whereas Step00400 clears it before its checks.
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->newHandMustComboSkill = false;
    if (IsViewOpen(UI::UIMgr::MAIN_UI_VIEW)) {
        MDebug::Log("803");
        Observers::Notification note(UI::UIMgr::MAIN_UI_VIEW, {}, std::string("open"));
        // The observers further down are added after this call. That order works because the
        // handler only starts a coroutine, which waits for the end of the frame before pointing at
        // anything.
        OpenedMainUIView(&note);
    } else {
        MDebug::Log("804");
        Observe(UI::UIMgr::MAIN_UI_VIEW, &Step00800::OpenedMainUIView);
    }
    Observe(MapNew::View::ChapterInfoView::PrefabPath, &Step00800::OpenedChapterInfoView);
    Observe(MapNew::View::SelectBattleTypeView::PREFAB_PATH, &Step00800::PointToHubCampaignCard);
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &Step00800::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(MapNew::View::ChapterInfoDetailView::m_strPrefabPath, &Step00800::OpenedChapterInfoDetailView);
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->enterBattleHandler.Add(this, &Step00800::EnterBattleHandler);
        // Lets OnDestroy know that the battle entry handler was added.
        m_subscribed = true;
    }
    Observe(Game::GameProxy::LEVELUP_VIEW, &Step00800::OpenedLevelupView);
}

bool Step00800::OpenedMainUIView(Observers::INotification* note) {
    MDebug::Log("807");
    if (!IsOpen(note))
        return true;
    MDebug::Log("808");
    OpenWithoutMask();
    // No story comes first here, unlike in Step00400; the prompt brings its own talk instead.
    StartCoroutine(PointToCampaign(), "PointToCampaign");
    return true;
}

Engine::Task Step00800::PointToCampaign() {
    co_await Engine::EndOfFrame();
    MDebug::Log("809");
    TutorialMainBattleFunctions::GuideToMainUIButton(0, CAMPAIGN_TALK, 20, -20);
}

bool Step00800::OpenedChapterInfoView(Observers::INotification* note) {
    MDebug::Log("810");
    if (!IsOpen(note))
        return true;
    MDebug::Log("811");
    // The mask stays invisible while the page is open and its animation runs; the pointer comes
    // with the animation's end note.
    OpenInvisible();
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(80300101);
    return true;
}

bool Step00800::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    MDebug::Log("812");
    // Started from the end of the animation, not from the page's opening, so the stage is not
    // pointed at too early.
    StartCoroutine(PointToNewestStage("813"), "PointToNewestStage");
    return true;
}

bool Step00800::OpenedChapterInfoDetailView(Observers::INotification* note) {
    MDebug::Log("814");
    if (!IsOpen(note))
        return true;
    MDebug::Log("815");
    NewHandController* guide = Guide();
    if (!guide)
        return true;
    guide->OpenNewHandView();
    // Hides the mask before PointToFight begins to place the pointer on the fight button.
    guide->ShowMask(false);
    StartCoroutine(PointToFight("816"), "PointToFight");
    guide->SyncLeavePoint(80300102);
    return true;
}

void Step00800::EnterBattleHandler() {
    MDebug::Log("805");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // Removes what the detail view's prompt left behind, so that its mask and highlight don't
    // carry over into the battle.
    guide->ShowMask(false);
    guide->ClearExceptGameObject();
    guide->GuiderTalk(0);
    // Guards against adding the handlers twice when a battle is entered again. The leave point
    // after this block is still synced on each entry.
    if (!m_battleHooked) {
        if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
            battle->battleEndHandler.Add(this, &Step00800::BattleEndHandler);
            battle->changeSoldierAngerHandler.Add(this, &Step00800::ChangeSoldierAngerHandler);
        }
        if (auto* combo = Battle::Controller::BattleComboController::instance)
            combo->playDaZhaoAction.Add(this, &Step00800::PlayDaZhaoAction);
        m_battleHooked = true;
    }
    guide->SyncLeavePoint(80300103);
}

// The two anger values are not used; OwnFighterAtFullAnger reads the soldier's current state.
void Step00800::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    MDebug::Log("820");
    if (!OwnFighter(soldier)) {
        MDebug::Log("821");
        return;
    }
    if (!OwnFighterAtFullAnger(soldier)) {
        MDebug::Log("822");
        return;
    }
    // At 0 or 1 prompts shown another one may follow; at 2 each further full anger ends here.
    if (_angerFullNum > 1) {
        MDebug::Log("823");
        return;
    }
    MDebug::Log("824");
    // The prompt waits for a fighting wave with its HUD shown: before, there is no item to point at, and
    // between waves the HUD takes no release. It counts once shown.
    if (WaitingForBattleToFight())
        return;
    // Only the fighter's info goes into the delayed call, held by a shared pointer so it can't be
    // freed during the wait.
    std::shared_ptr<Battle::Model::BattleSoldierInfo> fighter = soldier->BattleSoldierInfo();
    WhenBattleFights([this, fighter] { ShowAngerLesson(fighter); });
}

void Step00800::ShowAngerLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter) {
    NewHandController* guide = Guide();
    // Repeats the tests after the wait, since the anger may be spent by then or two prompts
    // already shown. The counter rises only past this point, so a skipped prompt costs nothing.
    if (!guide || _angerFullNum > 1 || !StillAtFullAnger(fighter.get()))
        return;
    ++_angerFullNum;
    // Needed here because this step's EnterBattleHandler does not open the guide view, while the
    // one in Step00400 does.
    guide->OpenNewHandView();
    HighlightHudItem(fighter->formulaIndex);
    guide->ShowMask(true);
    guide->GuiderTalk(ANGER_TALK, Engine::Vector3{-50, 0, 0});
    FreezeBattle();
}

void Step00800::PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) {
    MDebug::Log("825");
    if (!OwnFighter(soldier)) {
        MDebug::Log("826");
        return;
    }
    MDebug::Log("827");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // The release is what the prompt asked for, so mask, highlight and talk all go, whichever
    // release it is.
    guide->ShowMask(false);
    guide->ClearExceptGameObject();
    guide->GuiderTalk(0);
    // Counts own releases, whether or not a prompt led to them. The first takes 0 and syncs
    // 80300104, the second takes 1 and syncs 80300105, and from the third on only a trace is
    // written.
    const int32_t taken = _daZhaoIndex++;
    if (taken == 0) {
        MDebug::Log("828");
        guide->SyncLeavePoint(80300104);
    } else if (taken == 1) {
        MDebug::Log("829");
        guide->SyncLeavePoint(80300105);
    } else {
        MDebug::Log("830");
    }
}

void Step00800::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    MDebug::Log("806");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // Resets the talk in case a prompt was still up when the battle ended. The outcome and stars
    // play no part.
    guide->GuiderTalk(0);
    EndGuidedBattle(80300106);
}

bool Step00800::OpenedLevelupView(Observers::INotification* note) {
    MDebug::Log("817");
    NewHandController* guide = Guide();
    // Keeps a repeated close note from finishing the step a second time.
    if (!guide || Finished())
        return true;
    if (IsOpen(note)) {
        MDebug::Log("818");
        // Opening only clears the guide view out of the way; the step stays active until the
        // player closes the level-up view.
        guide->CloseNewHandView();
        guide->SyncLeavePoint(80300107);
    } else if (IsClose(note)) {
        MDebug::Log("819");
        Finish(80300108);
    }
    return true;
}

// Takes back the observers first, then the battle entry handler, then the battle hooks. The check
// on m_battleHooked leaves the method, so cleanup that must run in all cases belongs above it.
void Step00800::OnDestroy() {
    StopObserving();
    if (m_subscribed)
        if (Game::GameController* game = Game::GameController::Instance())
            game->enterBattleHandler.Remove(this, &Step00800::EnterBattleHandler);
    if (!m_battleHooked)
        return;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        battle->changeSoldierAngerHandler.Remove(this, &Step00800::ChangeSoldierAngerHandler);
        battle->battleEndHandler.Remove(this, &Step00800::BattleEndHandler);
    }
    if (auto* combo = Battle::Controller::BattleComboController::instance)
        combo->playDaZhaoAction.Remove(this, &Step00800::PlayDaZhaoAction);
}

}  // namespace Zel::NewHand::Controller
