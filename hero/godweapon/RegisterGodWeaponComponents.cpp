/*
 * Registers the component types of the god weapon feature and attaches its two lasting parts, the
 * proxy and the controller, to a root object. The list, item, detail and property views are only
 * registered here.
 */
#include "hero/godweapon/RegisterGodWeaponComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "hero/godweapon/GodWeaponController.h"
#include "hero/godweapon/GodWeaponItemDetailSubView.h"
#include "hero/godweapon/GodWeaponItemTemplate.h"
#include "hero/godweapon/GodWeaponListView.h"
#include "hero/godweapon/GodWeaponPropTemplate.h"
#include "hero/godweapon/GodWeaponProxy.h"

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
    // The proxy goes on first, so the model is already on the root when the controller is added.
    root->AddComponent<Model::GodWeaponProxy>();
    root->AddComponent<Controller::GodWeaponController>();
}

}  // namespace Zel::GodWeapon
