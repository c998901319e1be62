#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace Engine

namespace Zel::Activity::View {

// The icon of a won prize flying from its slot to the tally. Parts: "iconRoot"; the tweens "tp" (position),
// "ta" (alpha) and "ts" (scale) sit on the object itself, their start and end values in the layout. The
// position tween's end destroys the icon (FinshedHandler).
class TrunTableMoveTemplate final : public Engine::Component {
    ZEL_COMPONENT(TrunTableMoveTemplate)

public:
    static constexpr float IconSize = 60;
    static constexpr float FadeFactor = 6;

    Engine::Ref<Engine::TweenPosition> tp;
    Engine::Ref<Engine::TweenAlpha> ta;
    Engine::Ref<Engine::TweenScale> ts;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Game::GameResData res;

    void Play(Engine::Vector3 startPos, Engine::Vector3 endPos, float duration,
              const Game::GameResData& prize);
    void FinshedHandler();

protected:
    void Awake() override;
};

}  // namespace Zel::Activity::View
