/*
 * Supplies the per-component step of the IgnoreTimeScale template: choosing the clock an Animator
 * advances by.
 */
#include "ui/widgets/AnimatorIgnoreTimeScale.h"

namespace Zel::UI {

void AnimatorIgnoreTimeScale::Switch(Engine::Animator& animator, bool unscaled, bool) {
    animator.updateMode =
        unscaled ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
}

}  // namespace Zel::UI
