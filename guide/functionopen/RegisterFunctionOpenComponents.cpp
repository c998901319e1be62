#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/StepActivityCopy.h"
#include "guide/functionopen/StepArena.h"
#include "guide/functionopen/StepCrusade.h"
#include "guide/functionopen/StepEliteCopy.h"
#include "guide/functionopen/StepEquipNewRefine.h"
#include "guide/functionopen/StepFriend.h"
#include "guide/functionopen/StepHomeBuildingGuides.h"
#include "guide/functionopen/StepRebelArmy.h"
#include "guide/functionopen/StepServerWar.h"
#include "guide/functionopen/StepTabGuides.h"
#include "guide/functionopen/StepTeamBattle.h"
#include "guide/functionopen/StepTreasure.h"
#include "guide/functionopen/StepUncharted.h"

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
