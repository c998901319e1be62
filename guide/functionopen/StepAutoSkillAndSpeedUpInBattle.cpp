/*
 * Pauses a running battle and leads the player through two taps, first the automatic-skill toggle
 * and then the speed button. Start() registers the handlers and enters OnStartNewHand(), which
 * pauses the battle and lights a copy of the toggle. A tap on the copy switches the real toggle,
 * and the resulting note brings ClickedAutoSkillHandler(). That handler either points at the speed
 * button or goes straight to Resume(), where the battle runs on and the guide ends.
 */
#include "guide/functionopen/StepAutoSkillAndSpeedUpInBattle.h"

#include "battle/BattleProxy.h"
#include "battle/BattleView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepHelpers.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand::Controller {

namespace {

Battle::View::BattleView* BattleHud() {
    return FunctionOpenStep::Get<Battle::View::BattleView>(Game::GameController::BATTLE_VIEW);
}

}  // namespace

void StepAutoSkillAndSpeedUpInBattle::Start() {
    PreOpenChildMainUIView();
    GameBase::Language::Language::Load(NEW_HAND_VIEW);
    // The handlers must be in place before OnStartNewHand() lights the toggle, since the guide
    // moves on only through their notes.
    RegisterStep();
    OnStartNewHand();
}

void StepAutoSkillAndSpeedUpInBattle::RegisterStep() {
    Observe(NewHandController::NEW_HAND_CLICKED_AUTO_SKILL,
            &StepAutoSkillAndSpeedUpInBattle::ClickedAutoSkillHandler);
    Observe(NewHandController::NEW_HAND_CLICKED_SPEED_UP,
            &StepAutoSkillAndSpeedUpInBattle::ClickedSpeedUpHandler);
}

void StepAutoSkillAndSpeedUpInBattle::OnDestroy() {
    // Dropped before the base's teardown; a late ChangeAutoSkillToggle() then finds null and does
    // nothing.
    _originToggle = {};
    FunctionOpenStep::OnDestroy();
}

void StepAutoSkillAndSpeedUpInBattle::OnStartNewHand() {
    Battle::View::BattleView* hud = BattleHud();
    const Model::NewHandProxy* proxy = Model::NewHandProxy::instance;
    // The battle view refuses the switch and sends nothing while the main line runs; a paused battle would
    // then wait for good. Without the view there is no toggle to lead to.
    if (!hud || !hud->autoSkillUIToggle || (proxy && proxy->InNewHand())) {
        GameBase::MDebug::LogWarning(
            "auto-skill guide: no battle view to lead, or the main line runs; ended");
        EndGuide(false);
        return;
    }
    // From here on the battle stands still until Resume(). The early ending above must stay ahead
    // of this call, because EndGuide() alone is not what lifts the pause.
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->Pause(true);
    // Automatic skills start from off, so that the later Set(true) is a real change.
    hud->AutoReleaseSkill(false);
    _originToggle = hud->autoSkillUIToggle;
    Open();
    Talk(TALK_AUTO, {-350, 20, 0});
    Engine::SceneObject* clone = Highlight(_originToggle->gameObject());
    if (!clone)
        return;
    // The copy's two faces are set by hand to show the off state.
    if (Engine::SceneObject* on = UI::TransformUtil::FindChildAccurately(clone, "selected"))
        on->SetActive(false);
    if (Engine::SceneObject* off = UI::TransformUtil::FindChildAccurately(clone, "unselected"))
        off->SetActive(true);
    // The copy's tap handler can outlive this step, so it holds a checked reference rather than a
    // bare this.
    Engine::Ref<StepAutoSkillAndSpeedUpInBattle> self(this);
    TabCopyAsButton(clone, [self] {
        if (StepAutoSkillAndSpeedUpInBattle* step = self.get())
            step->ChangeAutoSkillToggle();
    });
}

void StepAutoSkillAndSpeedUpInBattle::ChangeAutoSkillToggle() {
    // Sets the battle view's own toggle, not the lit copy.
    if (Engine::UIToggle* toggle = _originToggle.get())
        toggle->Set(true);
}

bool StepAutoSkillAndSpeedUpInBattle::ClickedAutoSkillHandler(Note*) {
    Battle::View::BattleView* hud = BattleHud();
    const Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    // At any speed other than the normal one there is nothing left to teach, so the speed stop is
    // skipped and the battle resumes.
    if (battle && battle->CurrentSpeed() != Game::GameData::GetGameData().battleSpeedx1speed) {
        Resume();
        return true;
    }
    Open();
    Talk(TALK_SPEED, {-350, 20, 0});
    if (hud)
        Highlight(hud->speedBtn.get());
    return true;
}

bool StepAutoSkillAndSpeedUpInBattle::ClickedSpeedUpHandler(Note*) {
    Resume();
    return true;
}

// Shared end of both roads, after the speed tap or when the speed stop is skipped. The battle is
// released before the guide ends.
void StepAutoSkillAndSpeedUpInBattle::Resume() {
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
        battle->Pause(false);
    EndGuide();
}

}  // namespace Zel::NewHand::Controller
