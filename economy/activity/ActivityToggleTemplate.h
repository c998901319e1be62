#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EActivityType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

// One tab of the activity window. Parts "toggleName", "red", "icon" (atlas "activityonline") and the toggle
// on the tab itself.
class ActivityToggleTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityToggleTemplate)

public:
    Engine::Ref<Engine::UILabel> toggleName;
    Engine::Ref<Engine::SceneObject> red;
    Engine::Ref<Engine::UISprite> icon;
    Engine::Ref<Engine::UIToggle> toggle;
    int32_t activityType = 0;
    int32_t clientAcivityID = -1;

    bool IsPseudoTab() const { return clientAcivityID < 0; }

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
