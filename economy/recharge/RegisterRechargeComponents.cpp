/*
 * Makes the recharge components known to the engine's registry and, as a separate step, attaches
 * the two long-lived ones, the proxy and the controller, to a scene object. The views are only
 * registered here, not created.
 */
#include "economy/recharge/RegisterRechargeComponents.h"

#include "economy/recharge/ChargeActivityMainView.h"
#include "economy/recharge/ChargeActivityTemplateView.h"
#include "economy/recharge/ChargeRewardView.h"
#include "economy/recharge/EveryDayRechargeView.h"
#include "economy/recharge/RechargeGiftView.h"
#include "economy/recharge/RechargeShopController.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/RechargeShopView.h"
#include "economy/recharge/RechargeVipDetailView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::Recharge {

void RegisterRechargeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::RechargeShopProxy>();
    ComponentRegistry::Register<Controller::RechargeShopController>();
    ComponentRegistry::Register<View::ChargeActivityMainView>();
    ComponentRegistry::Register<View::ChargeActivityTemplateView>();
    ComponentRegistry::Register<View::ChargeRewardView>();
    ComponentRegistry::Register<View::RechargeShopView>();
    ComponentRegistry::Register<View::GoodTemplateView>();
    ComponentRegistry::Register<View::RechargeGiftView>();
    ComponentRegistry::Register<View::RechargeVipDetailView>();
    ComponentRegistry::Register<View::VIPGiftView>();
    ComponentRegistry::Register<View::GiftTemplateView>();
    ComponentRegistry::Register<View::VIPPrivilegeView>();
    // This class and VIPPrivilgeView add no behaviour to VIPPrivilegeView, but registration goes
    // by class name, so each needs its own entry for layouts that use that name.
    ComponentRegistry::Register<View::VIPCopyView>();
    ComponentRegistry::Register<View::VIPPrivilgeView>();
    ComponentRegistry::Register<View::EveryDayRechargeView>();
}

// The root must not be null, since it is used unchecked. Each call adds both components again, so
// one call per root is enough.
void AddRechargeComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::RechargeShopProxy>();
    root->AddComponent<Controller::RechargeShopController>();
}

}  // namespace Zel::Recharge
