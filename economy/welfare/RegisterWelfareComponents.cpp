/*
 * Makes the welfare classes known to the engine's component registry, and separately puts the
 * sign-in pair on a scene root. Registering creates no component; it only lets one be made by
 * class name later, so it has to come before anything that asks for these classes.
 */
#include "economy/welfare/RegisterWelfareComponents.h"

#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardView.h"
#include "economy/welfare/FindResView.h"
#include "economy/welfare/NewSignView.h"
#include "economy/welfare/OnLinePirzeView.h"
#include "economy/welfare/OnLinePrizeTemplate.h"
#include "economy/welfare/PrizeResView.h"
#include "economy/welfare/SevenDayView.h"
#include "economy/welfare/SignInController.h"
#include "economy/welfare/SignInProxy.h"
#include "economy/welfare/SignInTemplateView.h"
#include "economy/welfare/SignInView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::Welfare {

void RegisterWelfareComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::SignInProxy>();
    ComponentRegistry::Register<Controller::SignInController>();
    ComponentRegistry::Register<Model::DiaoChanRewardProxy>();
    ComponentRegistry::Register<Controller::DiaoChanRewardController>();
    ComponentRegistry::Register<View::SignInView>();
    ComponentRegistry::Register<View::SignInTemplateView>();
    // The page, its cell and the prize slot depend on each other: the page looks for the cell
    // class on each template copy, and the cell collects the slots below it. A new class of this
    // kind needs its own line here.
    ComponentRegistry::Register<View::OnLinePirzeView>();
    ComponentRegistry::Register<View::OnLinePrizeTemplate>();
    ComponentRegistry::Register<View::PrizeResView>();
    ComponentRegistry::Register<View::DiaoChanRewardView>();
    ComponentRegistry::Register<View::OffLineExpView>();
    ComponentRegistry::Register<View::OffLineExpTemplate>();
    ComponentRegistry::Register<View::OnLineView>();
    ComponentRegistry::Register<View::FindResView>();
    ComponentRegistry::Register<View::FindResTemplate>();
    ComponentRegistry::Register<View::SevenDayView>();
    ComponentRegistry::Register<View::SevenDayTemplate>();
    ComponentRegistry::Register<View::NewSignView>();
    ComponentRegistry::Register<View::NewSignDayTemplate>();
    ComponentRegistry::Register<View::NewSignRewardTabTemplate>();
}

void AddWelfareComponents(Engine::SceneObject* root) {
    // The root is used unchecked and must not be null. Nothing here tests for components that are
    // already present, so call this once per root.
    root->AddComponent<Model::SignInProxy>();
    root->AddComponent<Controller::SignInController>();
}

}  // namespace Zel::Welfare
