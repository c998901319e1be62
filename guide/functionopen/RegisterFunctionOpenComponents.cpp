#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/StepFriend.h"
#include "guide/functionopen/StepHomeBuildingGuides.h"
#include "guide/functionopen/StepRebelArmy.h"
#include "guide/functionopen/StepTabGuides.h"
#include "guide/functionopen/StepTreasure.h"
#include "guide/functionopen/StepUncharted.h"

namespace Zel::NewHand {

void RegisterFunctionOpenComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Controller::StepTreasure>();
    ComponentRegistry::Register<Controller::StepUncharted>();
    ComponentRegistry::Register<Controller::StepRebelArmy>();
    ComponentRegistry::Register<Controller::StepOfficialRank>();
    ComponentRegistry::Register<Controller::StepGuild>();
    ComponentRegistry::Register<Controller::StepFriend>();
    ComponentRegistry::Register<Controller::StepRechargeGift>();
    ComponentRegistry::Register<Controller::StepDailyTask>();
}

}  // namespace Zel::NewHand
