#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UIToggle;
}  // namespace Engine

namespace Zel::BagNew::View {

// One tab button of the bag: caption, red point and a toggle of the view's tab group.
class BagNewTabTemplate final : public Engine::Component {
    ZEL_COMPONENT(BagNewTabTemplate)

public:
    Engine::Ref<Engine::UILabel> lbName;
    Engine::Ref<Engine::SceneObject> goReminder;
    Engine::Ref<Engine::UIToggle> toggle;
    int tabIndex = 0;

    // Switching the toggle on for the chosen index reports the change (the view then draws that tab).
    void SetData(int index, const std::string& caption, int chosenIndex);
    void RefreshReminder(bool show);

protected:
    void Awake() override;
};

}  // namespace Zel::BagNew::View
