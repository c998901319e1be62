/*
 * Makes the dragon search's views, model and controller known to the component registry, and
 * attaches the model and controller to a scene object.
 */
#include "modes/searchdragongetgold/RegisterSearchDragonGetGoldViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldController.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldProxy.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"

namespace Zel::SearchDragonGetGold {

// A component type that a layout names needs its line here, so a new view of this mode has to be
// added to the list.
void RegisterSearchDragonGetGoldViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::SearchDragonGetGoldView>();
    ComponentRegistry::Register<View::SearchDragonMainView>();
    ComponentRegistry::Register<View::ChapterTemplateView>();
    ComponentRegistry::Register<View::SearchDragonPlayerView>();
    ComponentRegistry::Register<View::SearchDragonGearView>();
    ComponentRegistry::Register<View::SearchGragonBossView>();
    ComponentRegistry::Register<Model::SearchDragonGetGoldProxy>();
    ComponentRegistry::Register<Controller::SearchDragonGetGoldController>();
}

void AddSearchDragonGetGoldComponents(Engine::SceneObject* root) {
    // The model is attached before the controller, which looks it up at each use instead of
    // storing a pointer.
    root->AddComponent<Model::SearchDragonGetGoldProxy>();
    root->AddComponent<Controller::SearchDragonGetGoldController>();
}

}  // namespace Zel::SearchDragonGetGold
