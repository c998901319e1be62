/*
 * Drives the first three tutorial steps: leaving the loading screen, the scripted first battle,
 * and the wait for a new character. Each Start either finishes its step at once or registers hooks
 * and observers, and the later callbacks carry the step to Report and then End. In the battle
 * step, _angerFullNum decides which lesson is due, and each lesson waits for a fighting battle
 * before it freezes it. Flags and callbacks placed on shared controllers are taken back in
 * OnDestroy.
 */
#include "guide/tutorial/TWOpeningSteps.h"

#include "battle/BattleComboController.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleStartInfo.h"
#include "battle/BattleView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepHelpers.h"
#include "platform/SdkBase.h"
#include "startup/LoginView.h"
#include "ui/UIMgr.h"
#include "ui/alert/LoadingView.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

// --- 100

void TW00100::Start() {
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->TraditionalCallSdk("Default", "ReportQuilloPlayEvent",
                                "EventId=EVENT_NAME_MISSION|Type=0|Status=0|MissionID=0");
    // With no loading view open there is no close to wait for, so the step goes straight on.
    UI::LoadingView* loading = OpenedView<UI::LoadingView>(UI::LoadingView::PATH);
    if (!loading) {
        StartPlayVideo();
        return;
    }
    // The close callback may run after this step is gone, so it holds a Ref and checks it instead
    // of capturing a bare this.
    Engine::Ref<TW00100> self(this);
    loading->CloseView([self] {
        if (TW00100* step = self.get())
            step->StartPlayVideo();
    });
}

void TW00100::StartPlayVideo() {
    PlayVideoEnd();
}

void TW00100::PlayVideoEnd() {
    if (Ended())
        return;
    Leave(LEAVE_LOADING);
    Report();
    End();
}

// --- 200

void TW00200::Start() {
    Model::NewHandProxy* proxy = Model::NewHandProxy::instance;
    if (!proxy || !G())
        return;
    // Both flags are set before the battle is created; OnDestroy clears them so they don't outlast
    // this step.
    proxy->newHandMustComboSkill = false;
    proxy->isFirstNewHandBattle = true;
    // Hooked before CreateBattle, so an entry that follows at once still reaches
    // EnterBattleHandler.
    HookEnterBattle();
    CreateBattle();
}

void TW00200::CreateBattle() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(Login::LoginView::PrefabPath);
    Game::GameController* game = Game::GameController::Instance();
    auto info = MapNew::MapNewUtil::InitTutorialBattleStartInfo();
    if (game && info)
        game->BattleStartInfo(std::move(info));
    else
        MDebug::LogWarning("TW00200: no first battle to start");
}

void TW00200::EnterBattleHandler() {
    EnsureOverlay();
    Mask(false);
    HookAnger();
    HookBattleEnd();
    HookDaZhao();
    HookCombo(false);
    // m_storyHooked keeps a second entry from setting the callback again, and tells OnDestroy that
    // there is one to clear.
    if (auto* combo = Battle::Controller::BattleComboController::instance; combo && !m_storyHooked) {
        Engine::Ref<TW00200> self(this);
        combo->firstNewHandAfterDaZhaoStroyEndAction = [self] {
            if (TW00200* step = self.get())
                step->FirstNewHandAfterDaZhaoStroyEndAction();
        };
        m_storyHooked = true;
    }
}

// _angerFullNum is 0 until the ultimate lesson is shown, which makes it 1. The next full anger
// makes it 2 and turns the combination rule on, one more makes it 3, and from then on the first
// check returns.
void TW00200::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    if (_angerFullNum > 2 || !OwnFighterAtFullAnger(soldier))
        return;
    if (_angerFullNum == 0) {
        // The counter stays at 0 while a lesson waits, so without this check each further full
        // anger would queue another one.
        if (WaitingForBattleToFight())
            return;
        // The first prompt waits for a fighting wave with its HUD shown: before, there is no item to point
        // at, and between waves the HUD takes no release.
        std::shared_ptr<Battle::Model::BattleSoldierInfo> fighter = soldier->BattleSoldierInfo();
        // Captures the shared fighter info, not the soldier pointer, so what the lesson reads
        // stays alive however long the wait lasts.
        WhenBattleFights([this, fighter] { ShowUltimateLesson(fighter); });
        return;
    }
    if (++_angerFullNum == 2) {
        if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
            proxy->newHandMustComboSkill = true;
    }
}

void TW00200::ShowUltimateLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter) {
    // A release that spent the anger while the lesson waited leaves the first prompt for the next full one.
    if (_angerFullNum != 0 || !StillAtFullAnger(fighter.get()))
        return;
    // Counted only when the lesson really shows; a lesson dropped above leaves the count at 0 and
    // can be queued again.
    ++_angerFullNum;
    HighlightHudItem(fighter->formulaIndex);
    Mask(true);
    Talk(_guiderTalkArr[0], _guiderTalkPosArr[0]);
    // Frozen last, once the portrait, mask and text are in place; an own ultimate then takes them
    // down in PlayDaZhaoAction.
    FreezeBattle();
}

void TW00200::PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) {
    if (!OwnFighter(soldier))
        return;
    Mask(false);
    Clear();
    Talk(0, {});
    Leave(LEAVE_ULTIMATE);
}

void TW00200::FirstNewHandAfterDaZhaoStroyEndAction() {
    WhenBattleFights([this] { ShowComboLesson(); });
}

void TW00200::ShowComboLesson() {
    NewHandController* guide = G();
    Battle::View::BattleView* hud = Hud();
    if (!guide || !hud)
        return;
    Clear();
    Mask(true);
    HighlightHudItem(0);
    HighlightHudItem(5);
    Point(hud->lineListComboSkillCan.get());
    // Observed only while the combination lesson is up; PlayComboSkillActoin stops it on the
    // player's combination.
    Observe(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
            &TW00200::ChangeLineListCamboSkillActived);
    guide->HideArrow();
    const auto& items = hud->battleSoldierItemList;
    // Index 5 is the sixth item, so the list needs at least six entries; with fewer, the lesson
    // shows without its drag arrow.
    if (items.size() > 5 && items[0] && items[5])
        guide->ShowDragArrow(items[0]->gameObject()->position(), items[5]->gameObject()->position());
    Talk(_guiderTalkArr[1], _guiderTalkPosArr[1]);
    FreezeBattle();
}

bool TW00200::ChangeLineListCamboSkillActived(Observers::INotification*) {
    NewHandController* guide = G();
    Battle::View::BattleView* hud = Hud();
    if (!guide || !guide->GetNewHandView() || !hud)
        return false;
    if (Engine::SceneObject* old = _lineListCamboSkillActivedGo.get())
        guide->ClearExceptGameObject(old);
    // Remembers the current pointer so that the next change of the line list can pass it to the
    // guide as the old one.
    _lineListCamboSkillActivedGo = Point(hud->lineListCamboSkillActived.get());
    guide->HideArrow();
    return true;
}

// An enemy combination must not take down the player's lesson.
void TW00200::PlayComboSkillActoin(bool isEnemy) {
    if (isEnemy)
        return;
    StopObserving(NewHandController::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
                  &TW00200::ChangeLineListCamboSkillActived);
    Clear();
    Mask(false);
    Leave(LEAVE_COMBO);
}

// Ends the step whatever the outcome or stars. The creation view is opened through this object
// after End, so End has to leave the step usable until this method returns.
void TW00200::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    if (Ended())
        return;
    Report();
    End();
    OpenCreateViewForANewPlayer();
}

void TW00200::OnDestroy() {
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance) {
        proxy->newHandMustComboSkill = false;
        proxy->isFirstNewHandBattle = false;
    }
    // Cleared only if this step set it, so that the controller keeps no callback of a finished
    // step.
    if (m_storyHooked)
        if (auto* combo = Battle::Controller::BattleComboController::instance)
            combo->firstNewHandAfterDaZhaoStroyEndAction = nullptr;
    TWStep::OnDestroy();
}

// --- 300

bool TW00300::IsNumber(std::string_view text) {
    return IsDigitsOnly(text);
}

void TW00300::Start() {
    // Observed before the checks below, so a character created from here on is not missed.
    Observe(NewHandController::NEW_HAND_CREATED_PLAYER, &TW00300::CreatedPlayer);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // A missing proxy or player info reads as an empty name, which counts as no character yet.
    const std::string name = game && game->playerInfo() ? game->playerInfo()->playerName : std::string();
    // An empty name means no character yet: only a real name (or the main screen) shows it exists.
    if (IsViewOpen(UI::UIMgr::MAIN_UI_VIEW) || (!name.empty() && !IsNumber(name))) {
        // The handler ignores its note, so null is fine here. A digits-only name such as "1024"
        // does not come this way unless the main screen is open.
        CreatedPlayer(nullptr);
        return;
    }
    Mask(false);
}

bool TW00300::CreatedPlayer(Observers::INotification*) {
    // Start and the notification can both lead here; the second call must not report again.
    if (Ended())
        return true;
    Mask(true);
    Report();
    End(LEAVE_CREATED);
    return true;
}

}  // namespace Zel::NewHand::Controller
