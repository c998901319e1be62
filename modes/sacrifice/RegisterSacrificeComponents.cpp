#include "modes/sacrifice/RegisterSacrificeComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/sacrifice/SacrificeController.h"
#include "modes/sacrifice/SacrificeProxy.h"

namespace Zel::Sacrifice {

void RegisterSacrificeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SacrificeProxy>();
    ComponentRegistry::Register<SacrificeController>();
}

void AddSacrificeComponents(Engine::SceneObject* root) {
    root->AddComponent<SacrificeProxy>();
    root->AddComponent<SacrificeController>();
}

}  // namespace Zel::Sacrifice
