#include "economy/votive/RegisterVotiveComponents.h"

#include "economy/votive/VotiveController.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::Votive {

void RegisterVotiveComponents() {
    Engine::ComponentRegistry::Register<VotiveController>();
}

void AddVotiveComponents(Engine::SceneObject* root) {
    root->AddComponent<VotiveController>();
}

}  // namespace Zel::Votive
