/*
 * Registers the hero awakening views, proxy and controller as component types, and puts the proxy
 * and the controller on a root object. The views are registered but not attached here.
 */
#include "hero/heroawake/RegisterHeroAwakeComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "hero/heroawake/HeroAwakeController.h"
#include "hero/heroawake/HeroAwakeNeedResView.h"
#include "hero/heroawake/HeroAwakeProxy.h"
#include "hero/heroawake/HeroAwakeTemplate.h"
#include "hero/heroawake/HeroAwakeView.h"

namespace Zel::HeroAwake {

void RegisterHeroAwakeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::HeroAwakeView>();
    ComponentRegistry::Register<View::HeroAwakeTemplate>();
    ComponentRegistry::Register<View::HeroAwakeNeedResView>();
    ComponentRegistry::Register<Model::HeroAwakeProxy>();
    ComponentRegistry::Register<Controller::HeroAwakeController>();
}

// The root must not be null. The model is added ahead of the controller that shares the root with
// it.
void AddHeroAwakeComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::HeroAwakeProxy>();
    root->AddComponent<Controller::HeroAwakeController>();
}

}  // namespace Zel::HeroAwake
