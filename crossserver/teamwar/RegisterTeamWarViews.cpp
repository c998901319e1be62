/*
 * Makes the team war's views, item nodes, model and controller known to the component registry,
 * and puts the model and the controller on a scene root. The two steps are separate: registration
 * only touches ComponentRegistry, while attaching adds components to the object passed in. The
 * views are registered here but not attached to anything.
 */
#include "crossserver/teamwar/RegisterTeamWarViews.h"

#include "crossserver/teamwar/ServerTeamBattleView.h"
#include "crossserver/teamwar/ServerTeamMainView.h"
#include "crossserver/teamwar/ServerTeamMatchingView.h"
#include "crossserver/teamwar/ServerTeamWarController.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "crossserver/teamwar/ServerTeamWarRankingView.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace Zel::ServerTeamWar {

void RegisterTeamWarViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::ServerTeamMatchingView>();
    ComponentRegistry::Register<View::ServerTeamBattleView>();
    ComponentRegistry::Register<View::ServerTeamMainView>();
    ComponentRegistry::Register<View::ArrangePlayerItemSubNode>();
    ComponentRegistry::Register<View::PlayerDragDropItem>();
    ComponentRegistry::Register<View::ServerTeamWarRankingView>();
    ComponentRegistry::Register<View::ServerTeamRankingTemplate1>();
    ComponentRegistry::Register<View::ServerTeamRankingTemplate2>();
    ComponentRegistry::Register<View::ServerTeamRankingTemplate3>();
    ComponentRegistry::Register<View::ServerTeamFighterSubNode>();
    ComponentRegistry::Register<View::ServerTeamPlayerTemplate>();
    ComponentRegistry::Register<Model::ServerTeamWarProxy>();
    ComponentRegistry::Register<Controller::ServerTeamWarController>();
}

// The root is used without a null check, so the caller has to pass a live object. The model goes
// on before the controller.
void AddTeamWarComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::ServerTeamWarProxy>();
    root->AddComponent<Controller::ServerTeamWarController>();
}

}  // namespace Zel::ServerTeamWar
