/*
 * Registers the hero unlock component types with the engine and attaches the two long-lived ones
 * to a scene object.
 */
#include "heroscreens/heroawake/RegisterHeroAwakeComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "heroscreens/heroawake/HeroAwakeController.h"
#include "heroscreens/heroawake/HeroAwakeNeedResView.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "heroscreens/heroawake/HeroAwakeTemplate.h"
#include "heroscreens/heroawake/HeroAwakeView.h"

namespace Zel::HeroAwake {

// A component type used by this feature's layout or root needs its entry here.
void RegisterHeroAwakeComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::HeroAwakeView>();
    ComponentRegistry::Register<View::HeroAwakeTemplate>();
    ComponentRegistry::Register<View::HeroAwakeNeedResView>();
    ComponentRegistry::Register<Model::HeroAwakeProxy>();
    ComponentRegistry::Register<Controller::HeroAwakeController>();
}

// The root must not be null. The screen and its rows are not added here.
void AddHeroAwakeComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::HeroAwakeProxy>();
    root->AddComponent<Controller::HeroAwakeController>();
}

}  // namespace Zel::HeroAwake
