#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
}

namespace Zel::UI {

class GameResBigView;

// The reward preview ("ui/reward_preview_view"): one big reward icon per entry in its grid ("core/grid").
class RewardShowView final : public BaseView {
    ZEL_COMPONENT(RewardShowView)

public:
    static constexpr const char* PATH = "ui/reward_preview_view";
    static constexpr float ICON_PIXELS = 90;

    // Replaces the icons by one per reward, in order.
    void RefreshPreviewList(const std::vector<Game::GameResData>& rewards);
    const std::vector<Engine::Ref<GameResBigView>>& Icons() const { return m_icons; }

protected:
    void InitFixedObjects() override;

private:
    Engine::Ref<Engine::SceneObject> m_gridObject;
    Engine::Ref<Engine::UIGrid> m_grid;
    std::vector<Engine::Ref<GameResBigView>> m_icons;
};

}  // namespace Zel::UI
