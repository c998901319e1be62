#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIEventReceiver.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::EquipNew::View {
class EquipNewSuitEffect;
}

namespace Zel::GetAward::View {

// One reward cell of the reward pop-up: a big reward icon with name and count, or a title. Pressing it shows
// where its reward comes from; releasing it closes the tips.
class templateAward final : public Engine::Component, public Engine::UIEventReceiver {
    ZEL_COMPONENT(templateAward)

public:
    static constexpr const char* UI_EFFECT = "ui_effect";
    static constexpr const char* TIPS_VIEW = "ui/tips/tips_view";

    // Draws a title's frame and name into the title layout; the title feature installs it.
    ZEL_HOOK static thread_local std::function<void(Engine::UISprite* bg, Engine::UILabel* name,
                                                    uint32_t titleId)>
        drawPlayerTitle;

    Game::GameResData tempResData;
    Engine::Ref<Engine::SceneObject> spriteIconRoot;
    Engine::Ref<UI::GameResBigView> bigView;
    Engine::Ref<Engine::SceneObject> commonItemNode;
    Engine::Ref<Engine::SceneObject> playerTitleNode;
    Engine::Ref<Engine::UISprite> spPlayerTitleBg;
    Engine::Ref<Engine::UILabel> lbPlayerTitle;
    Engine::Ref<Engine::SceneObject> uiEffectGO;
    // The equipment quality frame.
    Engine::Ref<EquipNew::View::EquipNewSuitEffect> effect;
    // The pop-up that owns the cell (the effect takes its sorting order).
    Engine::Ref<Engine::SceneObject> ownerView;

    void SetData(const Game::GameResData& res);
    void ShowUIEffect(bool show);
    void ShowEquipSuitEffect(uint32_t quality);
    const Game::GameResData& GetResData() const { return tempResData; }

    void OnPress(bool pressed) override;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    bool m_effectAdded = false;
};

}  // namespace Zel::GetAward::View
