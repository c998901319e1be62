#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/motion/AnimationCurve.h"

namespace Engine {
class SceneObject;
class TweenPosition;
class TweenScale;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::EquipNew::View {

// An item icon that flies to a target while shrinking and then removes itself. A one-shot object: its user
// creates it, calls Init and Play; when both tweens have ended it calls StartDestory.
class EffectDestory final : public Engine::Component {
    ZEL_COMPONENT(EffectDestory)

public:
    static constexpr float DestroyDelay = 1.0f;

    Engine::Ref<Engine::TweenPosition> tp;
    Engine::Ref<Engine::TweenScale> tc;

    // With an icon to copy: a base icon of the same data and size under this object first.
    void Init(float moveDuration, const Engine::AnimationCurve& moveCurve, Engine::SceneObject* target,
              float scaleDuration, const Engine::AnimationCurve& scaleCurve, const UI::GameResBigView* icon);
    void Init(float moveDuration, const Engine::AnimationCurve& moveCurve, Engine::SceneObject* target,
              float scaleDuration, const Engine::AnimationCurve& scaleCurve);
    void Play();
    // Hidden now, destroyed a second later.
    void StartDestory();
    UI::GameResBigView* Icon() const;
    bool Destroying() const { return m_destroying; }

private:
    void Bind();
    void TweenDone(bool move);
    Engine::Ref<UI::GameResBigView> m_icon;
    bool m_destroying = false;
    bool m_moveDone = false, m_scaleDone = false;
};

}  // namespace Zel::EquipNew::View
