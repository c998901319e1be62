/*
 * Makes the wish feature's component classes known to the engine's registry and puts the
 * controller on a given root; the four view classes are registered here but not added to an
 * object.
 */
#include "economy/votive/RegisterVotiveComponents.h"

#include "economy/votive/VotiveController.h"
#include "economy/votive/VotiveView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::Votive {

void RegisterVotiveComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<VotiveController>();
    ComponentRegistry::Register<VotiveView>();
    ComponentRegistry::Register<VotiveResultView>();
    ComponentRegistry::Register<VotiveTempView>();
    ComponentRegistry::Register<VotiveHistoryTempView>();
}

void AddVotiveComponents(Engine::SceneObject* root) {
    root->AddComponent<VotiveController>();
}

}  // namespace Zel::Votive
