#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/StepActivityCopy.h"
#include "guide/functionopen/StepArena.h"
#include "guide/functionopen/StepCrusade.h"
#include "guide/functionopen/StepEliteCopy.h"
#include "guide/functionopen/StepEquipNewRefine.h"
#include "guide/functionopen/StepServerWar.h"
#include "guide/functionopen/StepTeamBattle.h"

namespace Zel::NewHand {

void RegisterFunctionOpenComponents() {
    using Engine::ComponentRegistry;
    using namespace Controller;
    ComponentRegistry::Register<StepEquipNewRefine>();
    ComponentRegistry::Register<StepTreasureRefine>();
    ComponentRegistry::Register<StepArena>();
    ComponentRegistry::Register<StepActivityCopy>();
    ComponentRegistry::Register<StepServerWar>();
    ComponentRegistry::Register<StepServerTeamWar>();
    ComponentRegistry::Register<StepTeamBattle>();
    ComponentRegistry::Register<StepEliteCopy>();
    ComponentRegistry::Register<StepCrusade>();
}

}  // namespace Zel::NewHand
