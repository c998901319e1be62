/*
 * Makes the territory's screens, list templates, proxy and controller known to ComponentRegistry,
 * and separately places the proxy and the controller on a scene object. Registration creates
 * nothing by itself on the shown path: the two long-lived components come from
 * AddTerritoryComponents, while the controller opens its screens through UIMgr by prefab path.
 */
#include "modes/territory/RegisterTerritoryViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/territory/ChoosePatrolHeroView.h"
#include "modes/territory/FriendTerritoryListView.h"
#include "modes/territory/TerritoryController.h"
#include "modes/territory/TerritoryInfoView.h"
#include "modes/territory/TerritoryMainView.h"
#include "modes/territory/TerritoryProxy.h"
#include "modes/territory/TerritorySkillListView.h"

namespace Zel::Territory {

void RegisterTerritoryViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::TerritoryMainView>();
    ComponentRegistry::Register<View::TerritoryTemplate>();
    ComponentRegistry::Register<View::TerritoryInfoView>();
    ComponentRegistry::Register<View::PatrolEventTemplate>();
    ComponentRegistry::Register<View::ChoosePatrolHeroView>();
    ComponentRegistry::Register<View::ChoosePatrolModeView>();
    ComponentRegistry::Register<View::FriendTerritoryListView>();
    ComponentRegistry::Register<View::FriendTerritoryListTemplate>();
    ComponentRegistry::Register<View::TerritorySkillListView>();
    ComponentRegistry::Register<View::TerritorySkillTemplate>();
    ComponentRegistry::Register<Model::TerritoryProxy>();
    ComponentRegistry::Register<Controller::TerritoryController>();
}

// root is used without a check, so it must not be null. The controller keeps no pointer to the
// proxy; it asks for TerritoryProxy::Instance() at each use.
void AddTerritoryComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::TerritoryProxy>();
    root->AddComponent<Controller::TerritoryController>();
}

}  // namespace Zel::Territory
