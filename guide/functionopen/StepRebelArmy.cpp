/*
 * Leads the player from the world-boss pop-up to the first button of the boss list, then to the
 * full-force attack, and plays a closing story after the battle. Notices of views and of the
 * refreshed list start the stages, and _isFighted() divides them: the highlights belong to the
 * time before the battle, the ending on the main view to the time after it. Lookups in the views
 * wait for AtFrameEnd, so a handler itself only prepares the guide view and leaves the rest to its
 * callback.
 */
#include "guide/functionopen/StepRebelArmy.h"

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/StepHelpers.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand::Controller {

namespace {
constexpr Engine::Vector2 kBossArrow{0, 135};

// Gives null when the UI manager, the view or the child is absent, so callers need a single test.
// The search is skipped without a view, and FindChildAccurately() is not handed a null root here.
Engine::SceneObject* NamedIn(const char* viewPath, const char* name) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* view = ui ? ui->Get(viewPath) : nullptr;
    return view ? UI::TransformUtil::FindChildAccurately(view, name) : nullptr;
}
}  // namespace

void StepRebelArmy::RegisterStep() {
    RegisterObserverWorldBossNotificationView();
    RegisterObserverWorldBossMainView();
    RegisterObserverWorldBossDetailView();
    Observe(REFRESHED_LIST, &StepRebelArmy::RefreshedWorldBossList);
    // The find's notice and the battle's way back can come in the same frame: the pop-up may be open before
    // the step could hear it open, and would otherwise go unguided.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // This replaces the "open" notice for a pop-up that is already up. The destroying() test keeps
    // a pop-up that is on its way out from starting the story.
    Engine::SceneObject* popUp = ui ? ui->Get(NOTIFICATION_VIEW) : nullptr;
    if (popUp && !popUp->destroying())
        GuidePopUp();
}

void StepRebelArmy::UnRegisterStep() {
    RemoveObserverWorldBossNotificationView();
    RemoveObserverWorldBossMainView();
    RemoveObserverWorldBossDetailView();
    FunctionOpenStep::UnRegisterStep();
}

void StepRebelArmy::OnDestroy() {
    UnRegisterStep();
    FunctionOpenStep::OnDestroy();
}

void StepRebelArmy::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
}

bool StepRebelArmy::OpenWorldBossNotificationView(Note* note) {
    if (IsOpen(note))
        GuidePopUp();
    return true;
}

void StepRebelArmy::GuidePopUp() {
    Open();
    // The battle test sits inside the callback, so it reads the state at the end of the frame and
    // not the one at the time of the notice.
    AtFrameEnd([this] {
        if (_isFighted())
            return;
        // The mask is off while the story plays; PointAtAttackNow() switches it on again once the
        // story is over.
        Mask(false);
        PlayStoryThen(STORY_FOUND, &StepRebelArmy::PointAtAttackNow);
    });
}

void StepRebelArmy::PointAtAttackNow() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->ShowMask(true);
    if (Engine::SceneObject* button = NamedIn(NOTIFICATION_VIEW, ATTACK_NOW))
        guide->ExceptGameObject(button);
}

bool StepRebelArmy::RefreshedWorldBossList(Note*) {
    if (_isFighted())
        return true;
    Clear();
    // Nothing is captured: the controller and the links are read afresh when the callback runs, so
    // it does not need this step to exist by then.
    AtFrameEnd([] {
        NewHandController* guide = NewHandController::instance;
        const FeatureGuideLinks& links = FeatureGuideLinks::Get();
        Engine::SceneObject* boss = links.worldBossFirstButton ? links.worldBossFirstButton() : nullptr;
        // Each lookup feeds the next: without a guide or a boss button there is no copy, and
        // without a copy or an overlay the worldBossButtonCopy hook is not called.
        Engine::SceneObject* copy = guide && boss ? guide->ExceptGameObject(boss, kBossArrow) : nullptr;
        View::NewHandView* overlay = guide ? guide->GetNewHandView() : nullptr;
        if (copy && overlay && links.worldBossButtonCopy)
            links.worldBossButtonCopy(copy, boss, overlay->gameObject());
    });
    return true;
}

bool StepRebelArmy::OpenWorldBossDetailView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    AtFrameEnd([] {
        if (Engine::SceneObject* button = NamedIn(DETAIL_VIEW, FULL_FORCE_ATTACK))
            Highlight(button);
    });
    return true;
}

void StepRebelArmy::EnterBattleHandler() {
    CountBattleAndHideMask();
}

bool StepRebelArmy::OpenWorldBossMainView(Note* note) {
    // The battle test is the reverse of the one in the detail handler: opening the main view on
    // the way to the first fight does nothing, and opening it afterwards ends the guide.
    if (!IsOpen(note) || !_isFighted())
        return true;
    Clear();
    Mask(false);
    AtFrameEnd([this] { PlayStoryThen(STORY_END, [this] { EndGuide(); }); });
    return true;
}

}  // namespace Zel::NewHand::Controller
