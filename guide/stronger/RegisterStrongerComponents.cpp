/*
 * Registers the guide's component types and puts its model on the root object.
 */
#include "guide/stronger/RegisterStrongerComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "guide/stronger/StrongerItemView.h"
#include "guide/stronger/StrongerProxy.h"
#include "guide/stronger/StrongerView.h"

namespace Zel::Stronger {

void RegisterStrongerComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::StrongerProxy>();
    ComponentRegistry::Register<View::StrongerView>();
    ComponentRegistry::Register<View::StrongerItemView>();
}

void AddStrongerComponents(Engine::SceneObject* root) {
    // Only the model is added here; its Start registers the opener that brings up StrongerView.
    // The root must not be null.
    root->AddComponent<Model::StrongerProxy>();
}

}  // namespace Zel::Stronger
