/*
 * Makes the city war's proxy, controller and views known to ComponentRegistry, and puts the proxy
 * and the controller on a root object. The two functions share no state: registering takes no
 * scene object, while adding names its two types directly as template arguments. A further
 * component class that has to be found through the registry needs its own Register line here.
 */
#include "crossserver/centercity/RegisterCenterCityViews.h"

#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityDetailView.h"
#include "crossserver/centercity/CenterCityLists.h"
#include "crossserver/centercity/CenterCityProxy.h"
#include "crossserver/centercity/CenterCityTabViews.h"
#include "crossserver/centercity/CenterCityView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::CenterCity {

void RegisterCenterCityViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::CenterCityProxy>();
    ComponentRegistry::Register<View::CenterCityView>();
    ComponentRegistry::Register<View::CenterCityTemplate>();
    ComponentRegistry::Register<View::CenterCityBGTemplate>();
    ComponentRegistry::Register<View::BoxIndexUtil>();
    ComponentRegistry::Register<View::TabChangeView>();
    ComponentRegistry::Register<View::CenterCityGuildView>();
    ComponentRegistry::Register<View::CenterCityGuildTemplate>();
    ComponentRegistry::Register<View::CenterCityDetailView>();
    ComponentRegistry::Register<View::CenterCityBattleInfoView>();
    ComponentRegistry::Register<View::CenterCityBattleInfoTemplate>();
    ComponentRegistry::Register<View::CenterCityEnemyListView>();
    ComponentRegistry::Register<Controller::CenterCityController>();
    ComponentRegistry::Register<View::CenterCityEnemyTemplate>();
}

// The proxy goes on first, so it is already on the root when the controller is added. The root
// must not be null.
void AddCenterCityComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::CenterCityProxy>();
    root->AddComponent<Controller::CenterCityController>();
}

}  // namespace Zel::CenterCity
