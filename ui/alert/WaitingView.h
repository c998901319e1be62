#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}

namespace Zel::UI {

// The waiting view ("ui/loading/waiting_view"): shown while the client waits for the network, with an
// optional description.
class WaitingView final : public BaseView {
    ZEL_COMPONENT(WaitingView)

public:
    static constexpr const char* PATH = "ui/loading/waiting_view";
    std::string description;

protected:
    void InitFixedObjects() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::UILabel> m_label;
};

}  // namespace Zel::UI
