/*
 * Turns accumulated fixed-step time into an open width and places the clip and rollers from it.
 * FixedUpdate drives size and Apply until the width is full, then ends the run. SetLayoutProperty
 * lets a layout supply the speed and the parts, each of which may be absent.
 */
#include "ui/effect/ScrollAnimation.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"

namespace Zel::UI {

float ScrollAnimation::size() const {
    // At the default speed of 20, a time of 10 gives 200, and the full 450 is reached after 22.5
    // seconds.
    return std::clamp(mTime * speed, 0.0f, MAX_SIZE);
}

void ScrollAnimation::Apply() {
    // For s = 200 the clip is 240 wide and the roller centres are at -132 and 132.
    const float s = size();
    if (panel)
        panel->baseClipRegion({0, 0, s + 40, MAX_SIZE});
    if (leftRoller)
        leftRoller->localPosition({-32 - s / 2, 0, 0});
    if (rightRoller)
        rightRoller->localPosition({32 + s / 2, 0, 0});
}

void ScrollAnimation::FixedUpdate() {
    mTime += Engine::Time::fixedDeltaTime();
    Apply();
    if (size() < MAX_SIZE)
        return;
    // `mTime` stays as it is, so enabling the component again ends on the next step unless the
    // time is set back first.
    enabled(false);
    if (mActionWhenAnimated) {
        // The copy keeps the running function alive if it replaces or clears
        // `mActionWhenAnimated`.
        std::function<void()> action = mActionWhenAnimated;
        action();
    }
}

bool ScrollAnimation::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "speed") {
        if (auto v = value.Float())
            return speed = *v, true;
        return false;
    }
    if (key == "panel")
        return panel = value.ComponentAt<Engine::UIPanel>(), panel.assigned();
    if (key == "leftRoller")
        return leftRoller = value.Object(), leftRoller.assigned();
    if (key == "rightRoller")
        return rightRoller = value.Object(), rightRoller.assigned();
    return false;
}

}  // namespace Zel::UI
