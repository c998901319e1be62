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

Engine::SceneObject* NamedIn(const char* viewPath, const char* name) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* view = ui ? ui->Get(viewPath) : nullptr;
    return view ? UI::TransformUtil::FindChildAccurately(view, name) : nullptr;
}
}  // namespace

void StepRebelArmy::Start() {
    StepBaseParallel::Start();
    Observe(NOTIFICATION_VIEW, &StepRebelArmy::OpenWorldBossNotificationView);
    Observe(MAIN_VIEW, &StepRebelArmy::OpenWorldBossMainView);
    Observe(DETAIL_VIEW, &StepRebelArmy::OpenWorldBossDetailView);
    Observe(REFRESHED_LIST, &StepRebelArmy::RefreshedWorldBossList);
}

bool StepRebelArmy::_isFighted() {
    GameBase::MDebug::Log("openMainUIViewCount:" + std::to_string(OpenMainUIViewCount()));
    return FoughtAtLeastOnce();
}

void StepRebelArmy::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
}

bool StepRebelArmy::OpenWorldBossNotificationView(Note* note) {
    if (!IsOpen(note))
        return true;
    if (NewHandController* guide = Guide())
        guide->OpenNewHandView();
    Later([this] {
        if (_isFighted())
            return;
        if (NewHandController* guide = Guide())
            guide->ShowMask(false);
        PlayStoryThen(STORY_FOUND, &StepRebelArmy::PointAtAttackNow);
    });
    return true;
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
    if (NewHandController* guide = Guide())
        guide->ClearExceptGameObject();
    Later([] {
        NewHandController* guide = NewHandController::instance;
        const FeatureGuideLinks& links = FeatureGuideLinks::Get();
        Engine::SceneObject* boss = links.worldBossFirstButton ? links.worldBossFirstButton() : nullptr;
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
    if (NewHandController* guide = Guide())
        guide->ClearExceptGameObject();
    Later([] {
        if (Engine::SceneObject* button = NamedIn(DETAIL_VIEW, FULL_FORCE_ATTACK))
            Highlight(button);
    });
    return true;
}

void StepRebelArmy::EnterBattleHandler() {
    StepBaseParallel::EnterBattleHandler();
    if (NewHandController* guide = Guide()) {
        guide->ClearExceptGameObject();
        guide->ShowMask(false);
    }
}

bool StepRebelArmy::OpenWorldBossMainView(Note* note) {
    if (!IsOpen(note) || !_isFighted())
        return true;
    if (NewHandController* guide = Guide()) {
        guide->ClearExceptGameObject();
        guide->ShowMask(false);
    }
    Later([this] { PlayStoryThen(STORY_END, &StepRebelArmy::End); });
    return true;
}

}  // namespace Zel::NewHand::Controller
