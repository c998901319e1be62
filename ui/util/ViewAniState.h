#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace Zel::UI {

// What the view animations keep on an animated object: its own scale (taken before the first animation, so
// that an animation started over another still ends at it) and whether a close is running.
class ViewAniState final : public Engine::Component {
    ZEL_COMPONENT(ViewAniState)

public:
    Engine::Vector3 baseScale = Engine::Vector3::one();
    bool closing = false;
    // Raised by every new animation; a step of an older one sees a stale serial and does nothing.
    uint64_t serial = 0;
};

}  // namespace Zel::UI
