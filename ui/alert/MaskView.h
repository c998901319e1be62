#pragma once

#include "engine/Component.h"

namespace Zel::UI {

// The input-blocking view ("ui/mask/mask_view"); it stays until something closes it.
class MaskView final : public Engine::Component {
    ZEL_COMPONENT(MaskView)

public:
    static constexpr const char* PATH = "ui/mask/mask_view";
    // Seconds after which it closes by itself; 0 means no limit.
    float timeLimit = 0;
};

}  // namespace Zel::UI
