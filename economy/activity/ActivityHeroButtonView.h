#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Activity::View {

// A hero of the activities' hero chooser: the hero's reward icon with its name, made once under "iconRoot".
class ActivityHeroButtonView final : public Engine::Component {
    ZEL_COMPONENT(ActivityHeroButtonView)

public:
    static constexpr float IconScale = 0.8f;

    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> icon;

    // Keeps the resource and shows its hero (count 1).
    void SetInfo(const Game::GameResData& res);
    const Game::GameResData& GameResData() const { return m_res; }

protected:
    void Awake() override;

private:
    Game::GameResData m_res;
};

}  // namespace Zel::Activity::View
