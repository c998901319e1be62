/*
 * Forwards to the UI registration first, then to the motion registration.
 */
#include "engine/RegisterEngineComponents.h"

#include "engine/motion/MotionComponents.h"
#include "engine/ui/RegisterUIComponents.h"

namespace Engine {

void RegisterEngineComponents() {
    RegisterUIComponents();
    RegisterMotionComponents();
}

}  // namespace Engine
