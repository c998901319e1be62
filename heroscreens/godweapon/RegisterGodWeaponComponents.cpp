/*
 * Registers six god-weapon component types with the component registry and, in a separate
 * function, attaches two of them to a scene object. The view types are only registered here; just
 * the model and the controller are added to the root.
 */
#include "heroscreens/godweapon/RegisterGodWeaponComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "heroscreens/godweapon/GodWeaponController.h"
#include "heroscreens/godweapon/GodWeaponItemDetailSubView.h"
#include "heroscreens/godweapon/GodWeaponItemTemplate.h"
#include "heroscreens/godweapon/GodWeaponListView.h"
#include "heroscreens/godweapon/GodWeaponPropTemplate.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"

namespace Zel::GodWeapon {

void RegisterGodWeaponComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::GodWeaponListView>();
    ComponentRegistry::Register<View::GodWeaponItemTemplate>();
    ComponentRegistry::Register<View::GodWeaponItemDetailSubView>();
    ComponentRegistry::Register<View::GodWeaponPropTemplate>();
    ComponentRegistry::Register<Model::GodWeaponProxy>();
    ComponentRegistry::Register<Controller::GodWeaponController>();
}

void AddGodWeaponComponents(Engine::SceneObject* root) {
    // The root is dereferenced without a check, so the caller must pass an existing object. The
    // model is added before the controller.
    root->AddComponent<Model::GodWeaponProxy>();
    root->AddComponent<Controller::GodWeaponController>();
}

}  // namespace Zel::GodWeapon
