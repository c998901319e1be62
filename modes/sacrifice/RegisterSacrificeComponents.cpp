/*
 * Registers the four sacrifice components, then lets the caller attach the model and the
 * controller to a root object. The view and its template are registered but not added here.
 * AddSacrificeComponents checks for no existing instance.
 */
#include "modes/sacrifice/RegisterSacrificeComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/sacrifice/SacrificeController.h"
#include "modes/sacrifice/SacrificeProxy.h"
#include "modes/sacrifice/SacrificeView.h"

namespace Zel::Sacrifice {

void RegisterSacrificeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SacrificeProxy>();
    ComponentRegistry::Register<SacrificeController>();
    ComponentRegistry::Register<SacrificeView>();
    ComponentRegistry::Register<SacrificeTemplate>();
}

void AddSacrificeComponents(Engine::SceneObject* root) {
    root->AddComponent<SacrificeProxy>();
    root->AddComponent<SacrificeController>();
}

}  // namespace Zel::Sacrifice
