/*
 * Makes the advice classes known to the component registry and puts the two long-lived ones on the
 * root object; the view and the entry are only registered here.
 */
#include "guide/aide/RegisterAideComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "guide/aide/AideController.h"
#include "guide/aide/AideEntry.h"
#include "guide/aide/AideProxy.h"
#include "guide/aide/AideView.h"

namespace Zel::Aide {

void RegisterAideComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::AideProxy>();
    ComponentRegistry::Register<Controller::AideController>();
    ComponentRegistry::Register<View::AideView>();
    ComponentRegistry::Register<View::AideEntry>();
}

// The root is dereferenced directly, so the caller must pass an existing object.
void AddAideComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::AideProxy>();
    root->AddComponent<Controller::AideController>();
}

}  // namespace Zel::Aide
