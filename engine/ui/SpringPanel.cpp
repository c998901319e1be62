/*
 * Eases the object towards its target and shifts the panel's clip offset the opposite way. Begin
 * sets the goal and enables the component; Update then steps it until arrival disables it.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"

namespace Engine {

SpringPanel* SpringPanel::Begin(SceneObject* object, Vector3 position, float strength) {
    if (!object)
        return nullptr;
    auto* sp = object->GetComponent<SpringPanel>();
    if (!sp)
        sp = object->AddComponent<SpringPanel>();
    sp->target = position;
    sp->strength = strength;
    sp->enabled(true);
    return sp;
}

void SpringPanel::Update() {
    Advance(Time::unscaledDeltaTime());
}

void SpringPanel::Advance(float deltaTime) {
    SceneObject* o = gameObject();
    if (!o || !enabled())
        return;
    if (deltaTime > 1)
        deltaTime = 1;
    Vector3 before = o->localPosition();
    // Strength 10 over 0.1 s covers 1 - 1/e, about 63% of the way; two steps of 0.05 s leave the
    // same remainder, so the pace does not depend on the frame rate.
    float t = 1.0f - std::exp(-strength * std::max(deltaTime, 0.0f));
    Vector3 after = Vector3::LerpUnclamped(before, target, t);
    // Snaps once within 0.1 units, since the easing alone only approaches the target.
    bool done = (after - target).sqrMagnitude() <= 0.01f;
    if (done)
        after = target;
    Vector3 offset = after - before;
    o->localPosition(after);
    if (auto* p = o->GetComponent<UIPanel>()) {
        Vector2 c = p->clipOffset();
        p->clipOffset({c.x - offset.x, c.y - offset.y});
    }
    if (done) {
        // Disabled before the event, so that a handler calling Begin leaves the spring running.
        enabled(false);
        onFinished.Invoke();
    }
}

}  // namespace Engine
