/*
 * Runs the opening of the main-line script: step 100 waits for the loading view to close, step 200
 * stages the tutorial battle, and step 300 closes the overlay and ends at once. Each step stores
 * its index with SyncServerStep before it calls FinshStep. In the battle, control moves through
 * callbacks: entering it hooks the handlers, a fighter's full anger brings the first lesson, the
 * end of the story after the ultimate brings the combination lesson, and the battle's end finishes
 * the step. The lessons share _angerFullNum and the flags on the proxy.
 */
#include "guide/newhand/Steps0100.h"

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleStartInfo.h"
#include "battle/BattleView.h"
#include "battle/EBattleEndType.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/Time.h"
#include "framework/hub/Facade.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepHelpers.h"
#include "platform/SdkBase.h"
#include "startup/LoginView.h"
#include "ui/UIMgr.h"
#include "ui/alert/LoadingView.h"

namespace Zel::NewHand::Controller {

namespace {

Model::NewHandProxy* Proxy() {
    return Model::NewHandProxy::instance;
}

}  // namespace

// --- 100

void Step00100::Start() {
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->TraditionalCallSdk("Default", "ReportQuilloPlayEvent",
                                "EventId=EVENT_NAME_MISSION|Type=0|Status=0|MissionID=0");
    UI::UIMgr* ui = UI::UIMgr::Instance();
    UI::LoadingView* loading = ui ? ui->Get<UI::LoadingView>(UI::LoadingView::PATH) : nullptr;
    // With no loading view there is no close to wait for, so the step moves on directly.
    if (!loading) {
        StartPlayVideo();
        return;
    }
    // The close may call back after the step is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<Step00100> self(this);
    loading->CloseView([self] {
        if (Step00100* step = self.get())
            step->StartPlayVideo();
    });
}

void Step00100::StartPlayVideo() {
    PlayVideoEnd();
}

void Step00100::PlayVideoEnd() {
    NewHandController* guide = Guide();
    if (m_ended || !guide)
        return;
    // Set before FinshStep so that a second call does nothing. It stays unset when the guide is
    // missing, which leaves a later call able to finish the step.
    m_ended = true;
    guide->SyncServerStep(stepIndex);
    guide->FinshStep(this);
}

// The leave point is sent from the destruction, so it goes out however the step came to its end.
void Step00100::OnDestroy() {
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(LEAVE_POINT);
}

// --- 200

void Step00200::Start() {
    Model::NewHandProxy* proxy = Proxy();
    NewHandController* guide = Guide();
    if (!proxy || !guide)
        return;
    proxy->newHandMustComboSkill = false;
    guide->OpenNewHandView();
    guide->ShowMask(false);
    // The flag and the entry handler are in place before CreateBattle, so a battle that is entered
    // during that call already finds both.
    proxy->isFirstNewHandBattle = true;
    if (Game::GameController* game = Game::GameController::Instance())
        game->enterBattleHandler.Add(this, &Step00200::EnterBattleHandler);
    CreateBattle();
}

void Step00200::CreateBattle() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(Login::LoginView::PrefabPath);
    Game::GameController* game = Game::GameController::Instance();
    // The login view is closed even when no start info comes back; the battle starts only with
    // both the controller and the info.
    auto info = MapNew::MapNewUtil::InitTutorialBattleStartInfo();
    if (game && info)
        game->BattleStartInfo(std::move(info));
}

void Step00200::EnterBattleHandler() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    guide->ShowMask(false);
    // The overlay is reopened without its mask on every entry, but the handlers are hooked once; a
    // second hook would count each anger change twice.
    if (m_battleHooked)
        return;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        battle->changeSoldierAngerHandler.Add(this, &Step00200::ChangeSoldierAngerHandler);
        battle->battleEndHandler.Add(this, &Step00200::BattleEndHandler);
    }
    if (auto* combo = Battle::Controller::BattleComboController::instance) {
        combo->playComboSkillActoin.Add(this, &Step00200::PlayComboSkillActoin);
        combo->playDaZhaoAction.Add(this, &Step00200::PlayDaZhaoAction);
        Engine::Ref<Step00200> self(this);
        // This is a single assigned callback, not a list, so setting it replaces any earlier one,
        // and OnDestroy clears it.
        combo->firstNewHandAfterDaZhaoStroyEndAction = [self] {
            if (Step00200* step = self.get())
                step->FirstNewHandAfterDaZhaoStroyEndAction();
        };
    }
    m_battleHooked = true;
}

// _angerFullNum says how far the lessons have come. At 0 a full fighter queues the first lesson,
// which itself raises the count to 1. The next full-anger event makes it 2 and demands the
// combination skill, another makes it 3, and from then on events are ignored.
void Step00200::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    // The first prompt waits for a fighting wave with its HUD shown: before, there is no item to point at,
    // and between waves the HUD takes no release.
    if (_angerFullNum > 2 || !OwnFighterAtFullAnger(soldier))
        return;
    if (_angerFullNum == 0) {
        // Several fighters can fill up while the lesson waits; only the first one queues it.
        if (WaitingForBattleToFight())
            return;
        // The shared pointer keeps the fighter's info alive until the lesson runs, even if the
        // soldier object goes first.
        std::shared_ptr<Battle::Model::BattleSoldierInfo> fighter = soldier->BattleSoldierInfo();
        WhenBattleFights([this, fighter] { ShowUltimateLesson(fighter); });
        return;
    }
    if (!Hud())
        return;
    if (++_angerFullNum == 2) {
        if (Model::NewHandProxy* proxy = Proxy())
            proxy->newHandMustComboSkill = true;
    }
}

void Step00200::ShowUltimateLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter) {
    NewHandController* guide = Guide();
    // A release that spent the anger while the lesson waited leaves the first prompt for the next full one.
    if (!guide || _angerFullNum != 0 || !StillAtFullAnger(fighter.get()))
        return;
    // Counted here and not in the anger handler, so a lesson dropped by the check above leaves the
    // count at 0 and can be queued again.
    ++_angerFullNum;
    HighlightHudItem(fighter->formulaIndex);
    guide->ShowMask(true);
    guide->GuiderTalk(_guiderTalkArr[0], _guiderTalkPosArr[0]);
    FreezeBattle();
}

// Runs for every ultimate of the player's side, not just the prompted one. It takes away the mask
// and the highlighted copies, so the battle can be seen again.
void Step00200::PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) {
    if (!OwnFighter(soldier))
        return;
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->ShowMask(false);
    guide->ClearExceptGameObject();
    guide->GuiderTalk(0);
    guide->SyncLeavePoint(LEAVE_ULTIMATE);
}

// The story can end while no wave is fighting, so the lesson goes through the same wait as the
// first one.
void Step00200::FirstNewHandAfterDaZhaoStroyEndAction() {
    WhenBattleFights([this] { ShowComboLesson(); });
}

void Step00200::ShowComboLesson() {
    NewHandController* guide = Guide();
    Battle::View::BattleView* hud = Hud();
    if (!guide || !hud)
        return;
    guide->OpenNewHandView();
    guide->ShowMask(true);
    HighlightHudItem(0);
    HighlightHudItem(5);
    guide->ExceptGameObject(hud->lineListComboSkillCan.get());
    // Registered before the battle is frozen, so the change of the active line is heard as soon as
    // the player starts to link the heroes.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RegisterObserver(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
                              Observers::NotifyCallback(this, &Step00200::ChangeLineListCamboSkillActived));
    guide->HideArrow();
    const auto& items = hud->battleSoldierItemList;
    // Entry 5 needs at least six items. With fewer, the drag arrow is left out, while the talk and
    // the freeze still follow. The arrow runs between the real items, not their copies.
    if (items.size() > 5 && items[0] && items[5])
        guide->ShowDragArrow(items[0]->gameObject()->position(), items[5]->gameObject()->position());
    guide->GuiderTalk(_guiderTalkArr[1], _guiderTalkPosArr[1]);
    FreezeBattle();
}

bool Step00200::ChangeLineListCamboSkillActived(Observers::INotification*) {
    NewHandController* guide = Guide();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Battle::View::BattleView* hud = Hud();
    if (!guide || !ui || !ui->Get<View::NewHandView>(View::NewHandView::PrefabPath) || !hud)
        return false;
    // The earlier copy is cleared before the new one is stored, so repeated changes do not pile up
    // copies of the line.
    if (Engine::SceneObject* old = _lineListCamboSkillActivedGo.get())
        guide->ClearExceptGameObject(old);
    _lineListCamboSkillActivedGo = guide->ExceptGameObject(hud->lineListCamboSkillActived.get());
    guide->HideArrow();
    return true;
}

// An enemy combination changes nothing, and the lesson keeps listening. Removal works with a newly
// built callback because callbacks compare by object and handler.
void Step00200::PlayComboSkillActoin(bool isEnemy) {
    if (isEnemy)
        return;
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
                            Observers::NotifyCallback(this, &Step00200::ChangeLineListCamboSkillActived));
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    guide->ShowMask(false);
    guide->SyncLeavePoint(LEAVE_COMBO);
}

// Both arguments are ignored, so a win and a loss end the step alike.
void Step00200::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->SyncServerStep(stepIndex);
    guide->FinshStep(this);
    // FinshStep may destroy the step, so what follows it must not touch a member; this call is a
    // free function and reads none.
    OpenCreateViewForANewPlayer();
}

// Undoes what Start and the battle entry set up, also when the step goes halfway through. The
// proxy flags are dropped so that later battles are not treated as the tutorial one.
void Step00200::OnDestroy() {
    if (Model::NewHandProxy* proxy = Proxy()) {
        proxy->newHandMustComboSkill = false;
        proxy->isFirstNewHandBattle = false;
    }
    if (Game::GameController* game = Game::GameController::Instance())
        game->enterBattleHandler.Remove(this, &Step00200::EnterBattleHandler);
    if (m_battleHooked) {
        if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
            battle->changeSoldierAngerHandler.Remove(this, &Step00200::ChangeSoldierAngerHandler);
            battle->battleEndHandler.Remove(this, &Step00200::BattleEndHandler);
        }
        if (auto* combo = Battle::Controller::BattleComboController::instance) {
            combo->playComboSkillActoin.Remove(this, &Step00200::PlayComboSkillActoin);
            combo->playDaZhaoAction.Remove(this, &Step00200::PlayDaZhaoAction);
            combo->firstNewHandAfterDaZhaoStroyEndAction = nullptr;
        }
    }
    // Repeats the removal made when the combination is played, for a step that goes before that
    // happens.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
                            Observers::NotifyCallback(this, &Step00200::ChangeLineListCamboSkillActived));
}

// --- 300

void Step00300::Start() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    // Closes the overlay that the battle step left open, then finishes within Start, so this step
    // waits for nothing from the player.
    guide->CloseNewHandView();
    guide->SyncServerStep(stepIndex);
    guide->FinshStep(this);
}

}  // namespace Zel::NewHand::Controller
