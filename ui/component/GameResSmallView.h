#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::UI {

// The small reward icon ("ui/common/game_res_small_view"): icon, count and an optional name ("icon",
// "count", "name"). With `useIncreaseAni` the count counts up from 0 when a record is bound.
class GameResSmallView final : public Engine::Component {
    ZEL_COMPONENT(GameResSmallView)

public:
    static constexpr float INCREASE_SECONDS = 0.5f;

    bool useIncreaseAni = false;
    Engine::Ref<Engine::UISprite> icon;
    Engine::Ref<Engine::UILabel> countLabel;
    Engine::Ref<Engine::SceneObject> resName;

    void GameResData(const Game::GameResData& res);
    const Game::GameResData& GameResData() const { return m_res; }
    void ShowName(bool show);
    void SetLabelColor(const Engine::Color& color);

protected:
    void Awake() override;

private:
    // Finds the parts; also run by every setter, since a parent may fill the icon in its own Awake.
    void Bind();

    Game::GameResData m_res;
};

}  // namespace Zel::UI
