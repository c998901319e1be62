#include "engine/motion/TweenSystem.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/motion/UITweener.h"

namespace Engine {

TweenSystem::TweenSystem() {
    hook_ = Runtime::Current().AddHook(Runtime::Phase::Motion, [this] { Step(); });
}

TweenSystem::~TweenSystem() {
    if (Runtime* rt = Runtime::TryCurrent())
        rt->RemoveHook(hook_);
}

TweenSystem& TweenSystem::Get() {
    return Runtime::Current().Service<TweenSystem>();
}

size_t TweenSystem::size() const {
    return tweens_.size();
}

void TweenSystem::Add(UITweener* tween) {
    tweens_.Add(tween);
}

void TweenSystem::Step() {
    tweens_.ForEach([](UITweener* t) {
        // A tween that was enabled by data waits for its Start, as components do; one played by code runs.
        if (!t->started() && !t->started_)
            return;
        try {
            t->Advance();
        } catch (const std::exception& e) {
            Log::Error(std::string(t->ClassName()) + " step failed: " + e.what());
        }
    });
}

}  // namespace Engine
