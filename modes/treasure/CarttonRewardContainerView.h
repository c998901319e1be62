#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIButton;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Treasure::View {

// One box of the box screen: its prize shown small inside it, the box picture with its button, and the
// opening with its effects that shows the won prize large.
class CarttonRewardContainerView final : public Engine::Component {
    ZEL_COMPONENT(CarttonRewardContainerView)

public:
    static constexpr const char* OPEN_BOX_ICON_NAME = "icon_baoxiang_kai3";
    static constexpr const char* CLOSE_BOX_ICON_NAME = "icon_baoxiang_guan3";

    uint32_t boxIndex = 0;

    void SetData(const Game::GameResData& prize);
    void OpenBox(bool open);
    void SetBoxEnabled(bool enabled);
    void StartAddRewardToBox();
    void PlayOpenBoxCartton(const Game::GameResData& prize);
    void ShowOtherReward(const Game::GameResData& prize);
    void HideOtherReward();
    void ClickBoxPlayCartton();

    const Game::GameResData* Prize() const;
    bool BoxShown() const;
    bool Opened() const { return m_opened; }

protected:
    void Awake() override;

private:
    void Bind();
    UI::GameResBigView* Icon();
    void Place(Engine::SceneObject* anchor);

    Engine::Ref<Engine::SceneObject> resRoot, m_transfromSmall, m_transfromBig, effect, effectBg;
    Engine::Ref<Engine::UISprite> m_boxSp;
    Engine::Ref<Engine::UIButton> m_boxBtn;
    Engine::Ref<UI::GameResBigView> m_gameResBigView;
    bool m_bound = false, m_opened = false;
};

}  // namespace Zel::Treasure::View
