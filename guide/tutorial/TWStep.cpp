/*
 * Gives tutorial steps their shared workings: it ties a step to the game's battle delegates,
 * drives the guide overlay and runs the delayed highlights as coroutines. Calls on the guide
 * object are skipped while G() yields null, so a step can issue them at any time. Each Hook method
 * notes a successful attachment in its own flag, and OnDestroy reads those flags to detach exactly
 * what was attached. The coroutines that search for an open screen do so after their waits,
 * because the screen can close in between.
 */
#include "guide/tutorial/TWStep.h"

#include "battle/BattleComboController.h"
#include "battle/BattleProxy.h"
#include "battle/EBattleEndType.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/GameController.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/MainUIView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

NewHandController* TWStep::G() {
    return NewHandController::instance;
}

Engine::Task TWStep::PointAtFormationSeat(int32_t position) {
    Clear();
    co_await Engine::EndOfFrame();
    co_await Engine::WaitSeconds(1);
    using Formation = Map::View::ArrangeHeroMainView;
    // Looked up only after both waits: a screen closed in the meantime gives null, and then
    // nothing is highlighted.
    if (Formation* view = OpenedView<Formation>(Formation::PREFAB_PATH))
        Point(view->GetSpecificPosition(position));
}

Engine::Task TWStep::PointAtSortieEntry(size_t entry, int32_t seat) {
    Clear();
    co_await Engine::EndOfFrame();
    using Seats = Map::View::ChangeFormationView;
    Seats* seats = OpenedView<Seats>(Seats::PREFAB_PATH);
    // `entry` counts from 0, so with 3 items entry 3 is refused (3 <= 3). A missing screen, a
    // short list or a null item ends the coroutine with the earlier highlight already cleared.
    if (!seats || seats->itemList.size() <= entry || !seats->itemList[entry])
        co_return;
    // The seat is set on the object Point returns, the guide's copy, and not on the list's own
    // item. The copy is null without a guide, hence the test before GetComponent.
    Engine::SceneObject* copy = Point(seats->itemList[entry]->gameObject());
    if (auto* item = copy ? copy->GetComponent<Map::View::ChangeFormationItem>() : nullptr)
        item->SetPosition(seat);
}

Engine::Task TWStep::AfterSortieListClosed(std::function<void()> then) {
    Clear();
    Invisible();
    co_await Engine::WaitSeconds(2);
    // Applied a second time because the overlay may have changed during the 2 s wait.
    Invisible();
    // Called without a test, so `then` must hold a callable; an empty std::function would throw
    // here.
    then();
}

// Turns the guide's copy of a tab into a standalone toggle in two stages, one before and one after
// the end of the frame. A copy without a UIToggle is left as it is.
Engine::Task TWStep::PointAtTabCopy(Engine::SceneObject* tab, std::function<void()> changed) {
    Engine::Ref<Engine::SceneObject> copy(Point(tab));
    Engine::UIToggle* toggle = copy ? copy->GetComponent<Engine::UIToggle>() : nullptr;
    if (!toggle)
        co_return;
    toggle->value(false);
    toggle->group = 0;
    // `changed` is attached only after the toggle was switched off and the frame has ended, so the
    // switch-off above is not reported as a change made by the player.
    co_await Engine::EndOfFrame();
    // The copy can be destroyed during the wait, so the toggle is fetched again through `copy`;
    // the pointer taken before the wait must not be used here.
    if (Engine::UIToggle* t = copy ? copy->GetComponent<Engine::UIToggle>() : nullptr) {
        // Drops the listeners already on the copy, leaving the lambda below as the one reaction to
        // a change.
        t->onChange = {};
        // The toggle may outlive the step; the lambda tests this reference first and does nothing
        // once the step is gone.
        Engine::Ref<TWStep> self(this);
        t->onChange.Add(this, std::function<void(Engine::UIToggle*)>([self, changed](Engine::UIToggle*) {
                            if (self.get())
                                changed();
                        }));
    }
}

// Counts own ultimates in _daZhaoIndex: the first sends `first`, the second sends `second`. A
// third still clears the prompt and raises the counter but sends no leave point. Soldiers that
// OwnFighter refuses change nothing.
void TWStep::UltimateReleased(const Battle::Soldier::SoldierInstance* soldier, uint32_t first,
                              uint32_t second) {
    if (!OwnFighter(soldier))
        return;
    Mask(false);
    Clear();
    Talk(0, {});
    ++_daZhaoIndex;
    if (_daZhaoIndex == 1)
        Leave(first);
    else if (_daZhaoIndex == 2)
        Leave(second);
}

void TWStep::Leave(uint32_t code) {
    if (NewHandController* guide = G())
        guide->SyncLeavePoint(code);
}

void TWStep::Report() {
    if (NewHandController* guide = G())
        guide->SyncServerStep(stepIndex);
}

void TWStep::End(uint32_t leaveAfter) {
    if (m_ended)
        return;
    // Set before Finish, since the step may be destroyed inside that call. No member may be
    // touched after it, and a repeated End returns at the test above.
    m_ended = true;
    Finish(leaveAfter);
}

// The flag is set only once the handler is really attached. A call made before the game controller
// exists therefore has no effect and can be repeated later, while a call after success does not
// add the handler twice. The other Hook methods follow the same rule.
void TWStep::HookEnterBattle() {
    if (m_enter)
        return;
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->enterBattleHandler.Add(this, &TWStep::EnterBattleHandler);
        m_enter = true;
    }
}

void TWStep::HookBattleEnd() {
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (m_end || !battle)
        return;
    battle->battleEndHandler.Add(this, &TWStep::BattleEndHandler);
    m_end = true;
}

void TWStep::HookAnger() {
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (m_anger || !battle)
        return;
    battle->changeSoldierAngerHandler.Add(this, &TWStep::ChangeSoldierAngerHandler);
    m_anger = true;
}

void TWStep::HookDaZhao() {
    auto* combo = Battle::Controller::BattleComboController::instance;
    if (m_dazhao || !combo)
        return;
    combo->playDaZhaoAction.Add(this, &TWStep::PlayDaZhaoAction);
    m_dazhao = true;
}

// Both delegates lead to PlayComboSkillActoin but have separate flags. HookCombo(false) followed
// by HookCombo(true) thus adds only the second attachment, and a later HookCombo(false) does not
// take it back.
void TWStep::HookCombo(bool singleUltimates) {
    auto* combo = Battle::Controller::BattleComboController::instance;
    if (!combo)
        return;
    if (!m_combo) {
        combo->playComboSkillActoin.Add(this, &TWStep::PlayComboSkillActoin);
        m_combo = true;
    }
    if (singleUltimates && !m_single) {
        combo->newHandPlayDazhaoSkillActoin.Add(this, &TWStep::PlayComboSkillActoin);
        m_single = true;
    }
}

// Detaches by flag, so every new Hook needs its counterpart here; otherwise the delegate would
// keep a handler of a destroyed step. The owners are tested for null again because they may have
// gone before the step.
void TWStep::OnDestroy() {
    StopObserving();
    if (m_enter)
        if (Game::GameController* game = Game::GameController::Instance())
            game->enterBattleHandler.Remove(this, &TWStep::EnterBattleHandler);
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        if (m_end)
            battle->battleEndHandler.Remove(this, &TWStep::BattleEndHandler);
        if (m_anger)
            battle->changeSoldierAngerHandler.Remove(this, &TWStep::ChangeSoldierAngerHandler);
    }
    if (auto* combo = Battle::Controller::BattleComboController::instance) {
        if (m_dazhao)
            combo->playDaZhaoAction.Remove(this, &TWStep::PlayDaZhaoAction);
        if (m_combo)
            combo->playComboSkillActoin.Remove(this, &TWStep::PlayComboSkillActoin);
        if (m_single)
            combo->newHandPlayDazhaoSkillActoin.Remove(this, &TWStep::PlayComboSkillActoin);
    }
    // With the flags cleared, a second run would find nothing to remove.
    m_enter = m_end = m_anger = m_dazhao = m_combo = m_single = false;
}

// Returns null for a null target as well as for a missing guide, so callers can pass the result of
// a lookup straight in, but must test what they get back.
Engine::SceneObject* TWStep::Point(Engine::SceneObject* target, Engine::Vector2 offset) {
    NewHandController* guide = G();
    return guide && target ? guide->ExceptGameObject(target, offset) : nullptr;
}

Engine::SceneObject* TWStep::Point(Engine::SceneObject* target) {
    NewHandController* guide = G();
    return guide && target ? guide->ExceptGameObject(target) : nullptr;
}

void TWStep::Talk(uint32_t word, Engine::Vector3 at) {
    if (NewHandController* guide = G())
        guide->GuiderTalk(word, at);
}

void TWStep::Clear() {
    if (NewHandController* guide = G())
        guide->ClearExceptGameObject();
}

void TWStep::Mask(bool show) {
    if (NewHandController* guide = G())
        guide->ShowMask(show);
}

void TWStep::Invisible() {
    if (NewHandController* guide = G())
        guide->SetMaskAlphaAsInvisible();
}

// Opening an overlay that is already up would reset it, so the view is tested first.
void TWStep::EnsureOverlay() {
    if (NewHandController* guide = G(); guide && !guide->GetNewHandView())
        guide->OpenNewHandView();
}

Engine::Task TWStep::ExceptHomeNewBuilding(uint32_t npcId) {
    NewHandController::TurnHomeCameraTo(npcId);
    // Waits for the guide's own camera turn time, so the button is placed once the building has
    // reached its position on screen. The overlay is checked after the wait, as it may have closed
    // by then.
    co_await Engine::WaitSeconds(NewHandController::HOME_BUILDING_TURN_SECONDS);
    EnsureOverlay();
    if (NewHandController* guide = G())
        guide->ExceptHomeNewBuildingButton(npcId);
}

Engine::SceneObject* TWStep::ArrangeCloseButton() {
    using View = Map::View::ArrangeHeroMainView;
    View* view = OpenedView<View>(View::PREFAB_PATH);
    return view ? view->btnClose.get() : nullptr;
}

Engine::SceneObject* TWStep::HeroArrangeCloseButton() {
    using View = Hero::View::HeroArrangeView;
    View* view = OpenedView<View>(View::PrefabPath);
    return view ? view->closeBtn.get() : nullptr;
}

Engine::SceneObject* TWStep::TaskShortcut() {
    return MainScreenWidget(&MainUI::MainUIView::SubViewTaskSHort);
}

// Returns true on each path, also when the notification is not an opening one or the step has
// already ended; in those cases no overlay is opened and no coroutine starts.
bool TWStep::OpenSelectBattleTypeView(Observers::INotification* note) {
    if (!IsOpen(note) || m_ended)
        return true;
    if (NewHandController* guide = G())
        guide->OpenNewHandView();
    StartCoroutine(OpenSelectBattleTypeViewCoroutine(), "OpenSelectBattleTypeViewCoroutine");
    return true;
}

Engine::Task TWStep::OpenSelectBattleTypeViewCoroutine() {
    co_await Engine::EndOfFrame();
    Point(CampaignCard(), Engine::Vector2{0, -150});
}

// Waits one frame longer than the campaign card's coroutine before it asks for the newest stage,
// then hides the mask and points.
Engine::Task TWStep::NewChapterCoroutine() {
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    Invisible();
    Point(NewestStage(), Engine::Vector2{0, 80});
}

Engine::Task TWStep::OpenedChapterInfoDetailViewCoroutine() {
    Clear();
    co_await Engine::EndOfFrame();
    using Detail = MapNew::View::ChapterInfoDetailView;
    Detail* detail = OpenedView<Detail>(Detail::m_strPrefabPath);
    if (!detail)
        co_return;
    detail->TutorialHideIndicator();
    // m_lbFight is only the label; the highlight goes on its parent object.
    Point(ParentOf(detail->m_lbFight.get()));
}

bool TWStep::StageOpen(int32_t index) {
    return StageLocked(1, index);
}

}  // namespace Zel::NewHand::Controller
