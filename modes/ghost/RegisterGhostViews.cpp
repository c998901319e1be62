#include "modes/ghost/RegisterGhostViews.h"

#include "engine/ComponentRegistry.h"
#include "modes/ghost/GhostBattleView.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostSelectItemView.h"
#include "modes/ghost/GhostSelectView.h"
#include "modes/ghost/GhostView.h"

namespace Zel::Ghost {

void RegisterGhostViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::GhostProxy>();
    ComponentRegistry::Register<Controller::GhostController>();
    ComponentRegistry::Register<View::GhostView>();
    ComponentRegistry::Register<View::GhostBattleView>();
    ComponentRegistry::Register<View::GhostInfoView>();
    ComponentRegistry::Register<View::GhostSelectView>();
    ComponentRegistry::Register<View::GhostSelectItemView>();
}

}  // namespace Zel::Ghost
