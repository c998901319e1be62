#pragma once

#include <functional>

#include "engine/SceneObject.h"

namespace Engine {

class TweenPunch;
class TweenShake;
class TweenValue;

// One-shot tweens started by code ("a value tween from 1 to 0 over 1 s", "punch its scale by (0.6, 0.6, 0)").
// Each call adds a new tween component to the object, plays it at once and removes it when it finishes or is
// stopped; the returned component can be given a delay, a curve or finish callbacks right after the call.
// They follow the game's time scale unless `ignoreTimeScale` is set. A shake is the exception: an object
// keeps its one TweenShake (disabled between shakes) so that its record of offsets stays readable.
class Tween {
public:
    static TweenValue* Value(SceneObject* host, float from, float to, float duration,
                             std::function<void(float)> onUpdate, bool ignoreTimeScale = false,
                             float delay = 0);
    static TweenPunch* PunchScale(SceneObject* object, Vector3 amount, float duration,
                                  bool ignoreTimeScale = false);
    static TweenPunch* PunchPosition(SceneObject* object, Vector3 amount, float duration,
                                     bool ignoreTimeScale = false);
    static TweenPunch* PunchRotation(SceneObject* object, Vector3 degrees, float duration,
                                     bool ignoreTimeScale = false);
    static TweenShake* ShakePosition(SceneObject* object, Vector3 amount, float duration,
                                     bool ignoreTimeScale = false);

    // Stops every tween on the object (and under it when asked): one-shot tweens are removed where they
    // stand, tween components of layouts are disabled. Returns how many were stopped.
    static int Stop(SceneObject* object, bool includeChildren = false);

    // Removes the tween components of type T from the object (at the end of the frame when one is running).
    template <class T>
    static int Remove(SceneObject* object) {
        if (!object)
            return 0;
        int n = 0;
        for (T* t : object->GetComponents<T>()) {
            RemoveComponent(t);
            ++n;
        }
        return n;
    }

private:
    template <class T>
    static T* AddOneShot(SceneObject* object, float duration, bool ignoreTimeScale);
    static void RemoveComponent(Component* c);
    static TweenPunch* Punch(SceneObject* object, int property, Vector3 amount, float duration,
                             bool ignoreTimeScale);
};

}  // namespace Engine
