/*
 * Makes the country war's component and script types known to the engine and puts its model and
 * controller on a scene root.
 */
#include "crossserver/serverwar/RegisterServerWarViews.h"

#include "crossserver/serverwar/JifenRewardView.h"
#include "crossserver/serverwar/JifenView.h"
#include "crossserver/serverwar/ServerWarController.h"
#include "crossserver/serverwar/ServerWarProxy.h"
#include "crossserver/serverwar/ServerWarRankView.h"
#include "crossserver/serverwar/ServerWarScriptTypes.h"
#include "crossserver/serverwar/ServerWarView.h"
#include "crossserver/serverwar/ZhengbaView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::ServerWar {

// JifenView and its slot type JifenOpponentView have separate entries because each is a component
// of its own; the item, reward and opponent types of the other screens are listed one by one in
// the same way.
void RegisterServerWarViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::ServerWarProxy>();
    ComponentRegistry::Register<Controller::ServerWarController>();
    ComponentRegistry::Register<View::ServerWarView>();
    ComponentRegistry::Register<View::ServerWarTypeView>();
    ComponentRegistry::Register<View::SelectCountryView>();
    ComponentRegistry::Register<View::JifenView>();
    ComponentRegistry::Register<View::JifenOpponentView>();
    ComponentRegistry::Register<View::JifenRewardView>();
    ComponentRegistry::Register<View::JifenRewardItemView>();
    ComponentRegistry::Register<View::ServerWarRankView>();
    ComponentRegistry::Register<View::ServerWarRankItemView>();
    ComponentRegistry::Register<View::ServerWarRankRewardItemView>();
    ComponentRegistry::Register<View::ZhengbaRankView>();
    ComponentRegistry::Register<View::ZhengbaRankItemView>();
    ComponentRegistry::Register<View::ZhengbaView>();
    ComponentRegistry::Register<View::ZhengbaOpponentView>();
    RegisterServerWarScriptTypes();
}

// The root is used without a null check, so it must exist. The proxy goes on before the
// controller. Each call adds a new pair, and the controller claims a singleton in Awake, so one
// call is enough.
void AddServerWarComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::ServerWarProxy>();
    root->AddComponent<Controller::ServerWarController>();
}

}  // namespace Zel::ServerWar
