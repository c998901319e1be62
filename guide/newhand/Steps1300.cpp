/*
 * Teaches the combination skill on top of the campaign route that CampaignRouteStep handles. Start
 * raises a global must-combo flag, entering battle hooks the anger and combo callbacks, and the
 * lesson appears once both heroes of the pair are at full anger and the battle is fighting.
 * _waitingAngerFull is the latch between those callbacks and the lesson: true means a full pair
 * may still trigger it. The player's combination lowers the flag again, and the level-up view's
 * opening finishes the step.
 */
#include "guide/newhand/Steps1300.h"

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepHelpers.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

namespace {

// The flag lives in the shared proxy, not in the step, so it outlasts this object until something
// clears it. Step01500 also clears it when it starts.
void MustCombo(bool on) {
    if (Model::NewHandProxy* proxy = Model::NewHandProxy::instance)
        proxy->newHandMustComboSkill = on;
}

}  // namespace

void Step01300::Start() {
    MDebug::Log("1300");
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->OpenNewHandView();
    // The lesson runs only while StageLocked(1, 2) holds. Leaving here comes before
    // MustCombo(true), so a skipped lesson does not raise the flag.
    if (!StageLocked(1, 2)) {
        MDebug::Log("1301");
        Finish();
        return;
    }
    MustCombo(true);
    WhenMainScreenOpens(&Step01300::OpenedMainUIView);
    Observe(Game::GameProxy::LEVELUP_VIEW, &Step01300::OpenedLevelupView);
    ObserveRoute();
}

bool Step01300::OpenedMainUIView(Observers::INotification* note) {
    if (IsOpen(note) && !Finished())
        PointToCampaignButton(0);
    return true;
}

// The base handler runs first, on every call. The hooks are added once per step: m_battleHooked
// stops a second battle from adding them again, which could make one anger change arrive twice.
void Step01300::EnterBattleHandler() {
    CampaignRouteStep::EnterBattleHandler();
    if (m_battleHooked || Finished())
        return;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->changeSoldierAngerHandler.Add(this, &Step01300::ChangeSoldierAngerHandler);
    if (auto* combo = Battle::Controller::BattleComboController::instance)
        combo->playComboSkillActoin.Add(this, &Step01300::PlayComboSkillActoin);
    m_battleHooked = true;
}

// Called on anger changes, so the cheap tests come first: an enemy's change, or one that comes
// when the latch is down, returns before the pair is examined. The two anger values are not used;
// the pair is read from the battle view instead.
void Step01300::ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float, float) {
    if (!OwnFighter(soldier) || !_waitingAngerFull)
        return;
    Battle::View::BattleView* hud = Hud();
    if (!Guide() || !ComboPairAtFullAnger(hud))
        return;
    // Lowered before the wait, so further anger changes cannot queue a second lesson.
    _waitingAngerFull = false;
    // Off at once: the pair's combination is kept for the player while the lesson waits for a fighting wave
    // (the wave's last blow can fill their anger).
    hud->AutoReleaseSkill(false);
    WhenBattleFights([this] { ShowComboLesson(); });
}

// The pair is tested again because time may have passed since the latch was lowered. If one hero
// has dropped below full, the latch goes back up and the next qualifying anger change starts over;
// nothing has been drawn or frozen by then.
void Step01300::ShowComboLesson() {
    Battle::View::BattleView* hud = Hud();
    NewHandController* guide = Guide();
    if (!guide)
        return;
    if (!ComboPairAtFullAnger(hud)) {
        // A release spent the anger while the lesson waited: it waits for both to be full again.
        _waitingAngerFull = true;
        return;
    }
    // List indices count from zero, so 1 and 2 are the second and third heroes. The accesses rely
    // on the pair check above having passed.
    Battle::View::BattleSoldierItem* second = hud->battleSoldierItemList[1].get();
    Battle::View::BattleSoldierItem* third = hud->battleSoldierItemList[2].get();
    MDebug::Log("1310");
    guide->OpenNewHandView();
    HighlightHudItem(1);
    HighlightHudItem(2);
    guide->ExceptGameObject(hud->lineListComboSkillCan.get());
    guide->ResetMaskAlpha();
    guide->ShowMask(true);
    guide->HideArrow();
    Observe(Battle::View::BattleView::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
            &Step01300::ChangeLineListCamboSkillActived);
    guide->ShowDragArrow(second->gameObject()->position(), third->gameObject()->position());
    guide->GuiderTalk(TALK, Engine::Vector3{-40, 20, 0});
    FreezeBattle();
}

// Runs whenever the active combo line changes during the drag. The object ExceptGameObject
// returned last time is cleared before the new one is stored: with two changes, the first stores
// A, the second clears A and stores B, so old highlights do not pile up.
bool Step01300::ChangeLineListCamboSkillActived(Observers::INotification*) {
    NewHandController* guide = Guide();
    Battle::View::BattleView* hud = Hud();
    if (!guide || !guide->GetNewHandView() || !hud)
        return true;
    if (Engine::SceneObject* previous = _lineListCamboSkillActivedGo.get())
        guide->ClearExceptGameObject(previous);
    _lineListCamboSkillActivedGo =
        Engine::Ref<Engine::SceneObject>(guide->ExceptGameObject(hud->lineListCamboSkillActived.get()));
    guide->HideArrow();
    return true;
}

// An enemy's combination does not count. The player's ends the drag lesson and lowers the
// must-combo flag, but the step stays unfinished until OpenedLevelupView.
void Step01300::PlayComboSkillActoin(bool isEnemy) {
    if (isEnemy || Finished())
        return;
    MDebug::Log("1314");
    MustCombo(false);
    StopObserving(Battle::View::BattleView::NEW_HAND_BATTLE_VIEW_LINELISTCAMBOSKILLACTIVED_CHANGE,
                  &Step01300::ChangeLineListCamboSkillActived);
    OpenWithoutMask();
    if (NewHandController* guide = Guide())
        guide->SyncLeavePoint(80600104);
}

bool Step01300::OpenedLevelupView(Observers::INotification* note) {
    if (IsOpen(note) && !Finished())
        Finish(80600106);
    return true;
}

// The base cleans up first. The singletons are fetched again and tested, since they may already be
// gone when the step is destroyed.
void Step01300::OnDestroy() {
    CampaignRouteStep::OnDestroy();
    if (!m_battleHooked)
        return;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->changeSoldierAngerHandler.Remove(this, &Step01300::ChangeSoldierAngerHandler);
    if (auto* combo = Battle::Controller::BattleComboController::instance)
        combo->playComboSkillActoin.Remove(this, &Step01300::PlayComboSkillActoin);
}

}  // namespace Zel::NewHand::Controller
