#include "economy/welfare/RegisterWelfareComponents.h"

#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/OnLinePirzeView.h"
#include "economy/welfare/OnLinePrizeTemplate.h"
#include "economy/welfare/PrizeResView.h"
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
    ComponentRegistry::Register<View::OnLinePirzeView>();
    ComponentRegistry::Register<View::OnLinePrizeTemplate>();
    ComponentRegistry::Register<View::PrizeResView>();
}

void AddWelfareComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::SignInProxy>();
    root->AddComponent<Controller::SignInController>();
}

}  // namespace Zel::Welfare
