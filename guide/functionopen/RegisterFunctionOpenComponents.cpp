#include "guide/functionopen/RegisterFunctionOpenComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/functionopen/StepEquipNewRefine.h"

namespace Zel::NewHand {

void RegisterFunctionOpenComponents() {
    using Engine::ComponentRegistry;
    using namespace Controller;
    ComponentRegistry::Register<StepEquipNewRefine>();
    ComponentRegistry::Register<StepTreasureRefine>();
}

}  // namespace Zel::NewHand
