/*
 * Makes the world boss types known to the component registry and puts the mode's long-lived models
 * and controllers on a root object. Views are only registered here and not added to the root. It
 * also fills a static callback of the dragon search view, so that view can open the boss notice
 * without naming this module's types.
 */
#include "modes/worldboss/RegisterWorldBossViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"
#include "modes/worldboss/ExploitRewardController.h"
#include "modes/worldboss/ExploitRewardProxy.h"
#include "modes/worldboss/ExploitRewardView.h"
#include "modes/worldboss/WorldBossController.h"
#include "modes/worldboss/WorldBossDetailView.h"
#include "modes/worldboss/WorldBossLeaderboardController.h"
#include "modes/worldboss/WorldBossLeaderboardView.h"
#include "modes/worldboss/WorldBossMainView.h"
#include "modes/worldboss/WorldBossNotificationView.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "ui/UIMgr.h"

namespace Zel::WorldBoss {

void RegisterWorldBossViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::WorldBossNotificationView>();
    ComponentRegistry::Register<View::WorldBossMainView>();
    ComponentRegistry::Register<View::WorldBossButtonView>();
    ComponentRegistry::Register<View::WorldBossDetailView>();
    ComponentRegistry::Register<View::WorldBossShareView>();
    ComponentRegistry::Register<Model::WorldBossProxy>();
    ComponentRegistry::Register<Model::WorldBossLeaderboardProxy>();
    ComponentRegistry::Register<Model::WorldBossFriendProxy>();
    ComponentRegistry::Register<Model::ExploitRewardProxy>();
    ComponentRegistry::Register<Controller::WorldBossController>();
    ComponentRegistry::Register<Controller::WorldBossLeaderboardController>();
    ComponentRegistry::Register<Controller::WorldBossFriendController>();
    ComponentRegistry::Register<Controller::ExploitRewardController>();
    ComponentRegistry::Register<View::ExploitRewardView>();
    ComponentRegistry::Register<View::ExploitRewardItemButtonView>();
    ComponentRegistry::Register<View::WorldBossLeaderboardView>();
    ComponentRegistry::Register<View::RankingItemView>();
    ComponentRegistry::Register<View::WorldBossRankingRewardItemView>();
    ComponentRegistry::Register<View::WorldBossFriendView>();
    ComponentRegistry::Register<View::WorldBossFriendItemView>();
    // The callback captures nothing and looks up the UI manager on each call, so it can be set
    // before any UI exists. Setting it again simply replaces it.
    SearchDragonGetGold::View::SearchDragonGetGoldView::openBossNotice =
        [](std::shared_ptr<const SearchDragonGetGold::Model::XunLongData> row) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            auto* notice =
                ui ? ui->Open<View::WorldBossNotificationView>(View::WorldBossNotificationView::PATH)
                   : nullptr;
            // With no UI manager, or when the notice does not open, the row is dropped and nothing
            // is shown.
            if (notice)
                notice->SetInfo(std::move(row));
        };
}

// Adds the four models before the four controllers, whose code looks the models up through their
// Instance() calls. The root must not be null, as it is used unchecked. Call this once:
// WorldBossController claims a singleton when it awakes, so a second set would clash with the
// first. A new model or controller belongs both here and in the registration list above.
void AddWorldBossComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::WorldBossProxy>();
    root->AddComponent<Model::WorldBossLeaderboardProxy>();
    root->AddComponent<Model::WorldBossFriendProxy>();
    root->AddComponent<Model::ExploitRewardProxy>();
    root->AddComponent<Controller::WorldBossController>();
    root->AddComponent<Controller::WorldBossLeaderboardController>();
    root->AddComponent<Controller::WorldBossFriendController>();
    root->AddComponent<Controller::ExploitRewardController>();
}

}  // namespace Zel::WorldBoss
