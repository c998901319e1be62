#pragma once

#include <string>

#include "engine/Component.h"

namespace Zel::UI {

// The waiting view ("ui/loading/waiting_view"): shown while the client waits for the network.
class WaitingView final : public Engine::Component {
    ZEL_COMPONENT(WaitingView)

public:
    static constexpr const char* PATH = "ui/loading/waiting_view";
    std::string description;
};

}  // namespace Zel::UI
