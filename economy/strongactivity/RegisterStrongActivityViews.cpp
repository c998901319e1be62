/*
 * Registers StrongActivityMainView with the engine's component registry, so that a layout can
 * refer to the component.
 */
#include "economy/strongactivity/RegisterStrongActivityViews.h"

#include "economy/strongactivity/StrongActivityMainView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::StrongActivity {

void RegisterStrongActivityViews() {
    Engine::ComponentRegistry::Register<View::StrongActivityMainView>();
}

}  // namespace Zel::StrongActivity
