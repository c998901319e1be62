/*
 * Registers the first-recharge views, proxy and controller with the engine, and adds the two
 * singletons to a root object. The views are registered but not added here, since they belong to
 * windows that are opened on demand.
 */
#include "economy/firstrecharge/RegisterFirstRechargeComponents.h"

#include "economy/firstrecharge/FirstRecahrgeRepeatedlyView.h"
#include "economy/firstrecharge/FirstRechargeActivityView.h"
#include "economy/firstrecharge/FirstRechargeController.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/firstrecharge/RechargeTempView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::FirstRecharge {

void RegisterFirstRechargeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::FirstRechargeOnceView>();
    ComponentRegistry::Register<View::FirstRecahrgeRepeatedlyView>();
    ComponentRegistry::Register<View::FirstRechargeActivityView>();
    ComponentRegistry::Register<View::RechargeTempView>();
    ComponentRegistry::Register<Model::FirstRechargeProxy>();
    ComponentRegistry::Register<Controller::FirstRechargeController>();
}

// Needs a non-null root and is meant to run once: a second call would add another proxy and
// controller beside those already holding the static instances.
void AddFirstRechargeComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::FirstRechargeProxy>();
    root->AddComponent<Controller::FirstRechargeController>();
}

}  // namespace Zel::FirstRecharge
