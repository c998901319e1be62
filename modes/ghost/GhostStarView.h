/*
 * Declares the small window's two closing steps and the nodes that Awake binds for Start to use.
 */
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Ghost::View {

// A title-only window ("ui/ghost/ghost_star_view") that only closes.
class GhostStarView final : public Engine::Component {
    ZEL_COMPONENT(GhostStarView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_star_view";
    static constexpr uint32_t WordTitle = 13920900;

    // Starts the closing animation only; RealClose does the actual closing.
    void ClickClose();
    // Closes at once by PrefabPath, without the animation.
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> titleLabel;
};

}  // namespace Zel::Ghost::View
