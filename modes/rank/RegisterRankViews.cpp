/*
 * Puts the ranking views, row templates, model and controller into the component registry, and
 * attaches the last two to a scene root. Registration creates no component here; AddRankComponents
 * does that.
 */
#include "modes/rank/RegisterRankViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/rank/RankArenaView.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankHeroView.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RankView.h"

namespace Zel::Rank {

void RegisterRankViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::RankView>();
    ComponentRegistry::Register<View::RankTemplate1>();
    ComponentRegistry::Register<View::RankTemplate2>();
    ComponentRegistry::Register<View::RankTemplateGuild>();
    ComponentRegistry::Register<View::RankArenaView>();
    ComponentRegistry::Register<View::RankArenaTemplate>();
    ComponentRegistry::Register<View::RankHeroView>();
    ComponentRegistry::Register<View::RankHeroTemplate>();
    ComponentRegistry::Register<Model::RankProxy>();
    ComponentRegistry::Register<Controller::RankController>();
}

void AddRankComponents(Engine::SceneObject* root) {
    // Each component is tested separately, so a repeated call adds nothing while both instances
    // exist, and a missing one is added alone.
    if (!Model::RankProxy::Instance())
        root->AddComponent<Model::RankProxy>();
    if (!Controller::RankController::Instance())
        root->AddComponent<Controller::RankController>();
}

}  // namespace Zel::Rank
