#include "guide/tutorial/RegisterTutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "guide/tutorial/TWHomeSteps.h"
#include "guide/tutorial/TWOpeningSteps.h"
#include "guide/tutorial/TWStageSteps.h"

namespace Zel::NewHand {

void RegisterTutorialComponents() {
    using Engine::ComponentRegistry;
    using namespace Controller;
    ComponentRegistry::Register<TW00100>();
    ComponentRegistry::Register<TW00200>();
    ComponentRegistry::Register<TW00300>();
    ComponentRegistry::Register<TW00400>();
    ComponentRegistry::Register<TW00500>();
    ComponentRegistry::Register<TW00600>();
    ComponentRegistry::Register<TW00700>();
    ComponentRegistry::Register<TW00800>();
    ComponentRegistry::Register<TW00900>();
    ComponentRegistry::Register<TW01000>();
    ComponentRegistry::Register<TW01100>();
    ComponentRegistry::Register<TW01200>();
    ComponentRegistry::Register<TW01300>();
    ComponentRegistry::Register<TW01400>();
    ComponentRegistry::Register<TW01500>();
    ComponentRegistry::Register<TW01600>();
    ComponentRegistry::Register<TW01700>();
}

}  // namespace Zel::NewHand
