#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::HeroAwake::View {

// One row of the unlock list: the hero to unlock, its progress or restriction, and a red point while it is
// locked and every strengthen requirement is met.
class HeroAwakeTemplate final : public Engine::Component {
    ZEL_COMPONENT(HeroAwakeTemplate)

public:
    static constexpr uint32_t WordProgress = 17850002;
    static constexpr uint32_t WordUnlocked = 17850006;
    static constexpr float ICON_SCALE = 75;

    void SetInfo(uint32_t ID, bool isDone);
    void ClickSelect(bool isShow);
    uint32_t Id() const { return id; }

protected:
    void Awake() override;

private:
    void Bind();

    uint32_t id = 0;
    Engine::Ref<Engine::SceneObject> heroIconRoot, redPoint, select;
    Engine::Ref<Engine::UILabel> progressDesc, heroName;
    Engine::Ref<Engine::UISprite> buttonSprite;
    Engine::Ref<UI::GameResBigView> bigView;
    bool m_bound = false;
};

}  // namespace Zel::HeroAwake::View
