/*
 * Steps the registered animators through one AfterUpdate hook on the runtime. The hook captures
 * this object, so the destructor takes it off again, unless no runtime is current any more.
 */
#include "engine/anim/AnimatorSystem.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"

namespace Engine {

AnimatorSystem::AnimatorSystem() {
    hook_ = Runtime::Current().AddHook(Runtime::Phase::AfterUpdate, [this] {
        animators_.ForEach([](Animator* a) {
            // Caught for each animator, so that one failing step does not stop the animators after
            // it.
            try {
                a->Advance();
            } catch (const std::exception& e) {
                Log::Error(std::string("Animator step failed: ") + e.what());
            }
        });
    });
}

AnimatorSystem::~AnimatorSystem() {
    if (Runtime* rt = Runtime::TryCurrent())
        rt->RemoveHook(hook_);
}

AnimatorSystem& AnimatorSystem::Get() {
    return Runtime::Current().Service<AnimatorSystem>();
}

size_t AnimatorSystem::size() const {
    return animators_.size();
}

void AnimatorSystem::Add(Animator* animator) {
    animators_.Add(animator);
}

}  // namespace Engine
