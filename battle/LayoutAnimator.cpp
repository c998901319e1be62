/*
 * Takes the animation settings from the layout and turns them into a working animator.
 * SetLayoutProperty stores the values and Awake reads them once, so they have to be set before
 * Awake.
 */
#include "battle/LayoutAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/UILayoutValue.h"

namespace Zel::Battle::View {

bool LayoutAnimator::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "controller") {
        controller = std::string(value.text());
        return true;
    }
    if (key == "unscaled") {
        // A value that can't be read as a boolean counts as true.
        unscaled = value.Bool().value_or(true);
        return true;
    }
    // False reports a key this component doesn't know.
    return false;
}

void LayoutAnimator::Awake() {
    // An animator already on the node is reused, and a controller it already has is kept.
    Engine::Animator* animator = gameObject()->GetComponent<Engine::Animator>();
    if (!animator)
        animator = gameObject()->AddComponent<Engine::Animator>();
    animator->updateMode =
        unscaled ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
    // A missing track leaves the animator without states (logged by the loader).
    if (!controller.empty() && !animator->runtimeAnimatorController())
        animator->runtimeAnimatorController(Engine::AnimatorController::Load(controller));
}

}  // namespace Zel::Battle::View
