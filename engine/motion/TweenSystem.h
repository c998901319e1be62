#pragma once

#include <cstddef>

#include "engine/motion/DrivenList.h"

namespace Engine {

class UITweener;

// Steps every tween of one client once per frame, in the motion phase after LateUpdate, in the order the
// tweens woke. A runtime service; the tweens join it when they wake.
class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem& Get();

    void Add(UITweener* tween);
    size_t size() const;

private:
    void Step();

    DrivenList<UITweener> tweens_;
    int hook_ = 0;
};

}  // namespace Engine
