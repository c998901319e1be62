#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Ghost::View {

// The bonus of the highest activated achievement ("ui/ghost/ghost_achieve_property_view"), one attribute a
// label, as it stands when the screen starts.
class GhostAchievePropertyView final : public Engine::Component {
    ZEL_COMPONENT(GhostAchievePropertyView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_achieve_property_view";
    static constexpr uint32_t WordTitle = 13921017, WordHint = 13921021, WordLine = 13921023;

    void ClickClose();
    void RealClose();
    // One attribute per label.
    std::vector<Engine::Ref<Engine::UILabel>> propertyList;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> titleLabel, hint;
};

}  // namespace Zel::Ghost::View
