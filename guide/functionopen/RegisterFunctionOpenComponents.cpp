#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/HeroGrowthSteps.h"
#include "guide/functionopen/StepAutoSkillAndSpeedUpInBattle.h"
#include "guide/functionopen/StepEquip.h"
#include "guide/functionopen/StepFirstHeroGift.h"
#include "guide/functionopen/StepFirstWeapon.h"
#include "guide/functionopen/StepHeroLineupAndSlot4.h"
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
    ComponentRegistry::Register<StepHeroRefine>();
    ComponentRegistry::Register<StepEquip>();
    ComponentRegistry::Register<StepFirstWeapon>();
    ComponentRegistry::Register<StepHeroLineupAndSlot4>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_1>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_2>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_3>();
    ComponentRegistry::Register<TWStepHeroLineupAndSlot4_4>();
}

}  // namespace Zel::NewHand
