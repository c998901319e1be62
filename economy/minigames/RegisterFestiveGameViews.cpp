/*
 * Makes the festive pages and the egg component known to the component registry, and needs to run
 * before a layout that uses them is built.
 */
#include "economy/minigames/RegisterFestiveGameViews.h"

#include "economy/minigames/ActivityEatView.h"
#include "economy/minigames/ActivityGodOfWealthView.h"
#include "economy/minigames/ActivityGoldenEggView.h"
#include "economy/minigames/ActivityRecruitRewardView.h"
#include "economy/minigames/ActivityRecruitTheWealthView.h"
#include "economy/minigames/GoldEggTemplate.h"
#include "engine/ComponentRegistry.h"

namespace Zel::Activity {

void RegisterFestiveGameViews() {
    using Engine::ComponentRegistry;
    using namespace View;
    ComponentRegistry::Register<ActivityGoldenEggView>();
    // An egg is a part and not a page, and its class sits in the global namespace, yet it needs
    // its own entry.
    ComponentRegistry::Register<GoldEggTemplate>();
    ComponentRegistry::Register<ActivityGodOfWealthView>();
    ComponentRegistry::Register<ActivityRecruitTheWealthView>();
    ComponentRegistry::Register<ActivityRecruitRewardView>();
    ComponentRegistry::Register<ActivityEatView>();
}

}  // namespace Zel::Activity
