/*
 * Registers the medal views, proxy and controller as component types and attaches the proxy and
 * the controller to a root object. The views are registered only.
 */
#include "hero/medal/RegisterMedalComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "hero/medal/MedalController.h"
#include "hero/medal/MedalItemView.h"
#include "hero/medal/MedalProxy.h"
#include "hero/medal/MedalTaskItemView.h"
#include "hero/medal/MedalView.h"

namespace Zel::Medal {

void RegisterMedalComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::MedalView>();
    ComponentRegistry::Register<View::MedalItemView>();
    ComponentRegistry::Register<View::MedalTaskItemView>();
    ComponentRegistry::Register<Model::MedalProxy>();
    ComponentRegistry::Register<Controller::MedalController>();
}

// The model is added before the controller; the root is used without a null check.
void AddMedalComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::MedalProxy>();
    root->AddComponent<Controller::MedalController>();
}

}  // namespace Zel::Medal
