#pragma once

#include <string>

#include "engine/Component.h"

namespace Zel::UI {

// One flying message: its text and colour. It removes itself after LIFETIME seconds.
class FlyWord final : public Engine::Component {
    ZEL_COMPONENT(FlyWord)

public:
    static constexpr float LIFETIME = 2.0f;
    std::string text;
    std::string colour = "white";
    bool error = false;
};

}  // namespace Zel::UI
