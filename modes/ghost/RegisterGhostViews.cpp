/*
 * Hands the ghost mode's component classes to the engine's component registry: first the model and
 * the controller, then the screens with their item and template parts. It keeps no state and
 * creates no component itself, so it has to run before any of these classes is looked up by name.
 */
#include "modes/ghost/RegisterGhostViews.h"

#include "engine/ComponentRegistry.h"
#include "modes/ghost/GhostAchievePropertyView.h"
#include "modes/ghost/GhostAchievementTemplate.h"
#include "modes/ghost/GhostAchievementView.h"
#include "modes/ghost/GhostBagItemView.h"
#include "modes/ghost/GhostBagView.h"
#include "modes/ghost/GhostBattleView.h"
#include "modes/ghost/GhostChartChapterTemplate.h"
#include "modes/ghost/GhostChartView.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostDiagramPreviewTemplate.h"
#include "modes/ghost/GhostDiagramStarPreviewView.h"
#include "modes/ghost/GhostDiagramTemplate.h"
#include "modes/ghost/GhostDiagramView.h"
#include "modes/ghost/GhostHeroPreviewItemView.h"
#include "modes/ghost/GhostHeroPreviewView.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostLotteryRewardView.h"
#include "modes/ghost/GhostLotteryView.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostRankItemView.h"
#include "modes/ghost/GhostRankView.h"
#include "modes/ghost/GhostResolveView.h"
#include "modes/ghost/GhostSelectItemView.h"
#include "modes/ghost/GhostSelectView.h"
#include "modes/ghost/GhostShopView.h"
#include "modes/ghost/GhostStarView.h"
#include "modes/ghost/GhostView.h"

namespace Zel::Ghost {

// Each component header included above has exactly one matching line here. A new component needs
// both, because the template call requires the complete class. A renamed or removed class then
// shows up as a build error at this place, whereas a forgotten line compiles and is only noticed
// when the class is looked up.
void RegisterGhostViews() {
    using Engine::ComponentRegistry;
    // The model and the controller are not screens, but they go through the same registry because
    // they too are added by name.
    ComponentRegistry::Register<Model::GhostProxy>();
    ComponentRegistry::Register<Controller::GhostController>();
    // List entries and templates are registered separately from the screen they belong to:
    // registering GhostBagView, for example, does not cover GhostBagItemView.
    ComponentRegistry::Register<View::GhostView>();
    ComponentRegistry::Register<View::GhostBattleView>();
    ComponentRegistry::Register<View::GhostInfoView>();
    ComponentRegistry::Register<View::GhostSelectView>();
    ComponentRegistry::Register<View::GhostSelectItemView>();
    ComponentRegistry::Register<View::GhostAchievePropertyView>();
    ComponentRegistry::Register<View::GhostAchievementTemplate>();
    ComponentRegistry::Register<View::GhostAchievementView>();
    ComponentRegistry::Register<View::GhostChartChapterTemplate>();
    ComponentRegistry::Register<View::GhostChartView>();
    ComponentRegistry::Register<View::GhostDiagramPreviewTemplate>();
    ComponentRegistry::Register<View::GhostDiagramStarPreviewView>();
    ComponentRegistry::Register<View::GhostDiagramTemplate>();
    ComponentRegistry::Register<View::GhostDiagramView>();
    ComponentRegistry::Register<View::GhostBagView>();
    ComponentRegistry::Register<View::GhostBagItemView>();
    ComponentRegistry::Register<View::GhostResolveView>();
    ComponentRegistry::Register<View::GhostLotteryView>();
    ComponentRegistry::Register<View::GhostLotteryRewardView>();
    ComponentRegistry::Register<View::GhostHeroPreviewView>();
    ComponentRegistry::Register<View::GhostHeroPreviewItemView>();
    ComponentRegistry::Register<View::GhostRankView>();
    ComponentRegistry::Register<View::GhostRankItemView>();
    ComponentRegistry::Register<View::GhostShopView>();
    ComponentRegistry::Register<View::GhostStarView>();
}

}  // namespace Zel::Ghost
