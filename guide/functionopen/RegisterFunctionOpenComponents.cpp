/*
 * Enters the function-open guide classes in the engine's component registry, so that a guide can
 * be added by its name. The function calls Register for one class after another, without
 * conditions and without state of its own. It has to run before a starter asks for one of these
 * names. A new guide needs its header included above and its own entry in the list.
 */
#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/HeroGrowthSteps.h"
#include "guide/functionopen/StepActivityCopy.h"
#include "guide/functionopen/StepArena.h"
#include "guide/functionopen/StepAutoSkillAndSpeedUpInBattle.h"
#include "guide/functionopen/StepCrusade.h"
#include "guide/functionopen/StepEliteCopy.h"
#include "guide/functionopen/StepEquip.h"
#include "guide/functionopen/StepEquipNewRefine.h"
#include "guide/functionopen/StepFirstHeroGift.h"
#include "guide/functionopen/StepFirstWeapon.h"
#include "guide/functionopen/StepFriend.h"
#include "guide/functionopen/StepHeroLineupAndSlot4.h"
#include "guide/functionopen/StepHomeBuildingGuides.h"
#include "guide/functionopen/StepRebelArmy.h"
#include "guide/functionopen/StepServerWar.h"
#include "guide/functionopen/StepTabGuides.h"
#include "guide/functionopen/StepTeamBattle.h"
#include "guide/functionopen/StepTreasure.h"
#include "guide/functionopen/StepUncharted.h"
#include "guide/functionopen/TWStepHeroLineupAndSlot4.h"

namespace Zel::NewHand {

void RegisterFunctionOpenComponents() {
    using Engine::ComponentRegistry;
    using namespace Controller;
    // Guides that nothing starts are known by name too, so that a starter can add them.
    ComponentRegistry::Register<StepAutoSkillAndSpeedUpInBattle>();
    ComponentRegistry::Register<StepFirstHeroGift>();
    ComponentRegistry::Register<StepNewCombineHero>();
    ComponentRegistry::Register<StepHeroAwake>();
    ComponentRegistry::Register<StepHeroWing>();
    // This guide ends itself when the main screen shows, yet it needs its entry like the rest,
    // since a starter finds it by name before that can happen.
    ComponentRegistry::Register<StepHeroRefine>();
    ComponentRegistry::Register<StepEquip>();
    ComponentRegistry::Register<StepFirstWeapon>();
    ComponentRegistry::Register<StepHeroLineupAndSlot4>();
    // An entry covers exactly the type given in the angle brackets. The four numbered classes
    // below are types of their own, so this line does not make them known.
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4>();
    // A following step is passed to FunctionOpenStep::NextPeriod as text, so the compiler cannot
    // notice when the class it names has no entry here.
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_1>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_2>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_3>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_4>();
    ComponentRegistry::Register<StepEquipNewRefine>();
    ComponentRegistry::Register<StepTreasureRefine>();
    ComponentRegistry::Register<StepArena>();
    ComponentRegistry::Register<StepActivityCopy>();
    ComponentRegistry::Register<StepServerWar>();
    ComponentRegistry::Register<StepServerTeamWar>();
    ComponentRegistry::Register<StepTeamBattle>();
    ComponentRegistry::Register<StepEliteCopy>();
    ComponentRegistry::Register<StepCrusade>();
    ComponentRegistry::Register<StepTreasure>();
    ComponentRegistry::Register<StepUncharted>();
    ComponentRegistry::Register<StepRebelArmy>();
    ComponentRegistry::Register<StepOfficialRank>();
    ComponentRegistry::Register<StepGuild>();
    ComponentRegistry::Register<StepFriend>();
    ComponentRegistry::Register<StepRechargeGift>();
    ComponentRegistry::Register<StepDailyTask>();
}

}  // namespace Zel::NewHand
