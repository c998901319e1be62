/*
 * Makes the medal component types known to the engine's registry and puts the proxy and the
 * controller on a root object.
 */
#include "heroscreens/medal/RegisterMedalComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "heroscreens/medal/MedalController.h"
#include "heroscreens/medal/MedalItemView.h"
#include "heroscreens/medal/MedalProxy.h"
#include "heroscreens/medal/MedalTaskItemView.h"
#include "heroscreens/medal/MedalView.h"

namespace Zel::Medal {

void RegisterMedalComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::MedalView>();
    ComponentRegistry::Register<View::MedalItemView>();
    ComponentRegistry::Register<View::MedalTaskItemView>();
    ComponentRegistry::Register<Model::MedalProxy>();
    ComponentRegistry::Register<Controller::MedalController>();
}

// The root is used without a null check, so it must exist. The proxy goes on first and is already
// there when the controller is added.
void AddMedalComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::MedalProxy>();
    root->AddComponent<Controller::MedalController>();
}

}  // namespace Zel::Medal
