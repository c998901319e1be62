#pragma once

#include <cstddef>

#include "engine/motion/DrivenList.h"

namespace Engine {

class Animator;

// Steps every animator of one client once per frame, after Update and the tasks, before LateUpdate (where
// the engine evaluates animation), in the order they woke. A runtime service.
class AnimatorSystem {
public:
    AnimatorSystem();
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    static AnimatorSystem& Get();
    void Add(Animator* animator);
    size_t size() const;

private:
    DrivenList<Animator> animators_;
    int hook_ = 0;
};

}  // namespace Engine
