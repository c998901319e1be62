/*
 * Makes the arena, crusade and rank component types known to the component registry, and puts the
 * long-lived ones on a scene object. The view and template types appear only in the registration
 * step, while the arena and crusade proxies and controllers appear in both. Each function ends by
 * handing over to the rank module for its share.
 */
#include "modes/arena/RegisterArenaViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/arena/ArenaController.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/arena/ArenaScreens.h"
#include "modes/arena/ArenaView.h"
#include "modes/crusade/CrusadeController.h"
#include "modes/crusade/CrusadeProxy.h"
#include "modes/crusade/CrusadeViews.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RegisterRankViews.h"

namespace Zel::Arena {

void RegisterArenaViews() {
    using Engine::ComponentRegistry;
    // A new component of these modes needs its own line here; one that must live on the persistent
    // root also needs a line in AddArenaComponents.
    ComponentRegistry::Register<View::ArenaView>();
    ComponentRegistry::Register<View::AreanEnemyView>();
    ComponentRegistry::Register<View::ArenaHeroView>();
    ComponentRegistry::Register<View::ArenaContinueFightView>();
    ComponentRegistry::Register<View::ArenaContinueBossFightView>();
    ComponentRegistry::Register<View::ArenaContinueFightTemplate>();
    ComponentRegistry::Register<View::ArenaScoreView>();
    ComponentRegistry::Register<View::ArenaScoreTemplate>();
    ComponentRegistry::Register<View::ArenaWinView>();
    ComponentRegistry::Register<ArenaRegulation::View::ArenaRegulationView>();
    ComponentRegistry::Register<Crusade::View::CrusadeView>();
    ComponentRegistry::Register<Crusade::View::CrusadeLevelView>();
    ComponentRegistry::Register<Crusade::View::CrusadeDefenseView>();
    ComponentRegistry::Register<Crusade::View::DefenseView>();
    ComponentRegistry::Register<Crusade::View::CrusadeClearMapView>();
    ComponentRegistry::Register<Crusade::View::CrusadeClearMapResutlTempalte>();
    ComponentRegistry::Register<Model::ArenaProxy>();
    ComponentRegistry::Register<Controller::ArenaController>();
    ComponentRegistry::Register<Crusade::Model::CrusadeProxy>();
    ComponentRegistry::Register<Crusade::Controller::CrusadeController>();
    ComponentRegistry::Register<Rank::Controller::RankController>();
    Rank::RegisterRankViews();
}

void AddArenaComponents(Engine::SceneObject* root) {
    // The root is used unchecked, so the caller must pass a live object. Each proxy goes on before
    // its controller; CrusadeController still looks its proxy up at each use and copes with null.
    root->AddComponent<Model::ArenaProxy>();
    root->AddComponent<Controller::ArenaController>();
    root->AddComponent<Crusade::Model::CrusadeProxy>();
    root->AddComponent<Crusade::Controller::CrusadeController>();
    Rank::AddRankComponents(root);
}

}  // namespace Zel::Arena
