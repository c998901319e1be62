/*
 * Registers the duel controller's type and adds one to the given root, whose Start then installs
 * the friend card's hook.
 */
#include "modes/pk/RegisterPKComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/pk/PKController.h"

namespace Zel::PK {

void RegisterPKComponents() {
    Engine::ComponentRegistry::Register<PKController>();
}

void AddPKComponents(Engine::SceneObject* root) {
    root->AddComponent<PKController>();
}

}  // namespace Zel::PK
