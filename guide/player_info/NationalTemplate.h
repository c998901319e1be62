#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UISprite;
}  // namespace Engine
namespace Zel::Game {
class NationalData;
}

namespace Zel::PlayerInfoMsg::View {

// One nationality of the nationality list: its flag and, for the player's current one, the marker; the
// current one cannot be pressed.
class NationalTemplate final : public Engine::Component {
    ZEL_COMPONENT(NationalTemplate)

public:
    Engine::Ref<Engine::UISprite> sprite;
    uint32_t nationalID = 0;
    Engine::Ref<Engine::SceneObject> isCurNational;

    void SetInfo(const Game::NationalData& row);
    void ClickRow();

protected:
    void Awake() override;

private:
    void Bind();
};

}  // namespace Zel::PlayerInfoMsg::View
