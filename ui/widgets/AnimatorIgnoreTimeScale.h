#pragma once

#include "engine/anim/Animator.h"
#include "ui/widgets/IgnoreTimeScale.h"

namespace Zel::UI {

// Runs the animators under its object on real time (see IgnoreTimeScale).
class AnimatorIgnoreTimeScale final : public IgnoreTimeScale<Engine::Animator> {
    ZEL_COMPONENT(AnimatorIgnoreTimeScale)

protected:
    void Switch(Engine::Animator& animator, bool unscaled, bool collecting) override;
};

}  // namespace Zel::UI
