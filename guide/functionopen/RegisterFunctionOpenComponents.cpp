#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/StepArena.h"
#include "guide/functionopen/StepEquipNewRefine.h"

namespace Zel::NewHand {

void RegisterFunctionOpenComponents() {
    using Engine::ComponentRegistry;
    using namespace Controller;
    ComponentRegistry::Register<StepEquipNewRefine>();
    ComponentRegistry::Register<StepTreasureRefine>();
    ComponentRegistry::Register<StepArena>();
}

}  // namespace Zel::NewHand
