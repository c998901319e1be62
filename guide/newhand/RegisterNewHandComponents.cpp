/*
 * Connects the newcomer guide to the rest of the game by registering its component classes and
 * filling shared hook objects that the core, the home screen, the battle and the recharge window
 * can call. The installed functions keep no pointer to the guide: they look up the static instance
 * of the model or controller on each call and fall back to false, an empty string or no action
 * when it is null. The links can therefore be installed before the guide object exists, and a
 * separate function withdraws them.
 */
#include "guide/newhand/RegisterNewHandComponents.h"

#include <memory>

#include "battle/BattleScreenLinks.h"
#include "economy/recharge/RechargeShopView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "game/NewHandHooks.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/Steps0100.h"
#include "guide/newhand/Steps0400.h"
#include "guide/newhand/Steps0600.h"
#include "guide/newhand/Steps0700.h"
#include "guide/newhand/Steps0900.h"
#include "guide/newhand/Steps1300.h"
#include "guide/newhand/Steps1400.h"
#include "guide/newhand/Steps1500.h"
#include "guide/newhand/Steps1700.h"
#include "guide/newhand/Steps1800.h"
#include "guide/task/TaskProxy.h"
#include "guide/tutorial/RegisterTutorialComponents.h"
#include "home/mainui/HomeLinks.h"

namespace Zel::NewHand {

namespace {

using Controller::NewHandController;
using Model::NewHandProxy;

// The battle's questions about the guide and the main task.
class GuideBattleLinks final : public Battle::View::BattleScreenLinks {
public:
    bool InNewHand() override { return NewHandProxy::instance && NewHandProxy::instance->InNewHand(); }
    bool InFunctionOpenStep() override {
        return NewHandProxy::instance && NewHandProxy::instance->InFunctionOpenStep();
    }
    // An empty string stands for no open function, which is also the answer while the model is
    // absent.
    std::string CurrentFunctionOpenName() override {
        return NewHandProxy::instance ? NewHandProxy::instance->CurrentFunctionOpenName() : std::string();
    }
    bool IsFirstTutorialBattle() override {
        return NewHandProxy::instance && NewHandProxy::instance->isFirstNewHandBattle;
    }
    bool NewHandMustComboSkill() override {
        return NewHandProxy::instance && NewHandProxy::instance->newHandMustComboSkill;
    }
    // The main task of the task list is complete (after a fight that began with it unfinished, the result
    // screen goes to the main screen).
    bool MainTaskComplete() override {
        Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
        auto main = tasks ? tasks->GetMainTask() : nullptr;
        return main && main->isComplete;
    }
    // Steps are components on the controller's own object, so a step is found by going through
    // that object's components. Names are compared whole and case-sensitively, so part of a class
    // name finds nothing.
    bool GuideHasStep(std::string_view name) override {
        NewHandController* controller = NewHandController::instance;
        if (!controller || !controller->gameObject())
            return false;
        for (Engine::Component* c : controller->gameObject()->GetComponents<Engine::Component>())
            if (c->ClassName() == name)
                return true;
        return false;
    }
};

}  // namespace

void RegisterNewHandComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NewHandProxy>();
    ComponentRegistry::Register<NewHandController>();
    ComponentRegistry::Register<View::NewHandView>();
    ComponentRegistry::Register<ArrowAutoRotation>();
    ComponentRegistry::Register<View::CopyTouchRelay>();
    // A new step class needs its own line here. StepBase::Awake later uses the step's ClassName()
    // to ask the model for its index.
    ComponentRegistry::Register<Controller::Step00100>();
    ComponentRegistry::Register<Controller::Step00200>();
    ComponentRegistry::Register<Controller::Step00300>();
    ComponentRegistry::Register<Controller::Step00400>();
    ComponentRegistry::Register<Controller::Step00600>();
    ComponentRegistry::Register<Controller::Step00700>();
    ComponentRegistry::Register<Controller::Step00800>();
    ComponentRegistry::Register<Controller::Step00900>();
    ComponentRegistry::Register<Controller::Step01100>();
    ComponentRegistry::Register<Controller::Step01300>();
    ComponentRegistry::Register<Controller::Step01400>();
    ComponentRegistry::Register<Controller::Step01500>();
    ComponentRegistry::Register<Controller::Step01600>();
    ComponentRegistry::Register<Controller::Step01700>();
    ComponentRegistry::Register<Controller::Step01800>();
    ComponentRegistry::Register<Controller::Step02000>();
    RegisterTutorialComponents();

    // These assignments go to the shared hooks object itself, so a second run replaces the
    // functions instead of adding to them.
    Game::NewHandHooks& hooks = Game::NewHandHooks::Get();
    hooks.openViewInvisible = [] {
        if (NewHandController* c = NewHandController::instance) {
            c->OpenNewHandView();
            c->SetMaskAlphaAsInvisible();
        }
    };
    hooks.setCurrentStep = [](uint32_t step) {
        if (NewHandProxy* p = NewHandProxy::instance)
            p->CurrentStep(step);
    };
    hooks.startNewGuide = [] {
        if (NewHandController* c = NewHandController::instance)
            c->StartNewGuide();
    };
    hooks.guideRunning = [] {
        const NewHandProxy* p = NewHandProxy::instance;
        // Wider than InNewHand: a non-empty function name also counts as a running guide, even
        // when InNewHand is false.
        return p && (p->InNewHand() || !p->CurrentFunctionOpenName().empty());
    };
    hooks.isFirstNewHandBattle = [] {
        return NewHandProxy::instance && NewHandProxy::instance->isFirstNewHandBattle;
    };
    hooks.showMask = [](bool show) {
        if (NewHandController* c = NewHandController::instance)
            c->ShowMask(show);
    };
    hooks.setMaskAlphaAsInvisible = [] {
        if (NewHandController* c = NewHandController::instance)
            c->SetMaskAlphaAsInvisible();
    };
    hooks.resetMaskAlpha = [] {
        if (NewHandController* c = NewHandController::instance)
            c->ResetMaskAlpha();
    };
    // True means the guide was started here. False means nothing was opened, because the model or
    // controller is absent or the step is past 200.
    hooks.beginBeforeCharacter = [] {
        NewHandProxy* p = NewHandProxy::instance;
        NewHandController* c = NewHandController::instance;
        if (!p || !c)
            return false;
        // No login bundle came yet: the resume rules place a new player at the first step. Past the first
        // battle the creation view is due at once.
        p->CurrentStep(p->CurrentStep());
        // The step is read again because the setter above may have changed it. Step 200 still goes
        // on to open the guide, while 300 returns false.
        if (p->CurrentStep() > 200)
            return false;
        // The view is opened before its mask is changed, and both come before the guide starts, so
        // the overlay is set up when the first step begins.
        c->OpenNewHandView();
        c->SetMaskAlphaAsInvisible();
        c->StartNewGuide();
        return true;
    };
    MainUI::HomeLinks& home = MainUI::HomeLinks::Get();
    home.inNewHand = [] { return NewHandProxy::instance && NewHandProxy::instance->InNewHand(); };
    home.currentFunctionOpenName = [] {
        return NewHandProxy::instance ? NewHandProxy::instance->CurrentFunctionOpenName() : std::string();
    };
    Battle::View::BattleScreenLinks::Set(std::make_shared<GuideBattleLinks>());
    // A drag of the recharge window's goods takes the guide's pointer away.
    Recharge::View::RechargeShopView::closeGuideView = [] {
        if (NewHandController* c = NewHandController::instance)
            c->CloseNewHandView();
    };
}

// Assigning {} resets the whole hook objects, including fields set elsewhere, and the battle gets
// a null link object. The component classes stay registered.
void UninstallNewHandLinks() {
    Game::NewHandHooks::Get() = {};
    MainUI::HomeLinks::Get() = {};
    Battle::View::BattleScreenLinks::Set(nullptr);
    Recharge::View::RechargeShopView::closeGuideView = nullptr;
}

// The model is added before the controller, so it is already on the object when the controller
// arrives.
Engine::SceneObject* AddNewHandComponents(Engine::SceneObject* root) {
    Engine::SceneObject* guide = Engine::SceneObject::Create("newhand", root);
    guide->AddComponent<NewHandProxy>();
    guide->AddComponent<NewHandController>();
    return guide;
}

}  // namespace Zel::NewHand
