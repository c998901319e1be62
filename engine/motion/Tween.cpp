/*
 * Starts and stops tweens from code. Value and the punches add a fresh component through
 * AddOneShot, fill it in and then play it, while ShakePosition reuses the one TweenShake of the
 * object. Removal goes through RemoveComponent, which puts off destruction while a frame is
 * running.
 */
#include "engine/motion/Tween.h"

#include "engine/Runtime.h"
#include "engine/motion/TweenPunch.h"
#include "engine/motion/TweenShake.h"
#include "engine/motion/TweenValue.h"

namespace Engine {

template <class T>
T* Tween::AddOneShot(SceneObject* object, float duration, bool ignoreTimeScale) {
    T* t = object->AddComponent<T>();
    // Stop reads this mark to choose between removing a tween and only disabling it.
    t->oneShot_ = true;
    t->duration = duration;
    t->ignoreTimeScale = ignoreTimeScale;
    return t;
}

void Tween::RemoveComponent(Component* c) {
    Runtime& rt = Runtime::Current();
    // Disabled first, because a queued destruction leaves the component in place for a while, and
    // it should not go on tweening until then.
    c->enabled(false);
    if (rt.inFrame())
        rt.QueueDestroyComponent(c);
    else
        rt.DestroyComponentNow(c);
}

TweenValue* Tween::Value(SceneObject* host, float from, float to, float duration,
                         std::function<void(float)> onUpdate, bool ignoreTimeScale, float delay) {
    if (!host)
        return nullptr;
    TweenValue* t = AddOneShot<TweenValue>(host, duration, ignoreTimeScale);
    t->from = from;
    t->to = to;
    t->delay = delay;
    t->onUpdate = std::move(onUpdate);
    t->PlayForward();
    return t;
}

TweenPunch* Tween::Punch(SceneObject* object, int property, Vector3 amount, float duration,
                         bool ignoreTimeScale) {
    if (!object)
        return nullptr;
    TweenPunch* t = AddOneShot<TweenPunch>(object, duration, ignoreTimeScale);
    // Tween.h only forward-declares TweenPunch, so its nested enum cannot be named there and the
    // property arrives as an int.
    t->property = static_cast<TweenPunch::Property>(property);
    t->amount = amount;
    t->SetStartToCurrentValue();
    t->PlayForward();
    return t;
}

TweenPunch* Tween::PunchScale(SceneObject* object, Vector3 amount, float duration, bool ignoreTimeScale) {
    return Punch(object, static_cast<int>(TweenPunch::Property::Scale), amount, duration, ignoreTimeScale);
}

TweenPunch* Tween::PunchPosition(SceneObject* object, Vector3 amount, float duration, bool ignoreTimeScale) {
    return Punch(object, static_cast<int>(TweenPunch::Property::Position), amount, duration, ignoreTimeScale);
}

TweenPunch* Tween::PunchRotation(SceneObject* object, Vector3 degrees, float duration, bool ignoreTimeScale) {
    return Punch(object, static_cast<int>(TweenPunch::Property::Rotation), degrees, duration,
                 ignoreTimeScale);
}

TweenShake* Tween::ShakePosition(SceneObject* object, Vector3 amount, float duration, bool ignoreTimeScale) {
    if (!object)
        return nullptr;
    // The shaken object keeps one shake, so that its record of offsets outlives each shake.
    TweenShake* t = object->GetComponent<TweenShake>();
    // Read before the reset and PlayForward below, after which an earlier shake could no longer be
    // told from the new one.
    bool shaking = t && t->isPlaying();
    if (!t)
        t = object->AddComponent<TweenShake>();
    t->ResetForBegin(duration);
    t->ignoreTimeScale = ignoreTimeScale;
    t->amount = amount;
    // A shake still running keeps the start it recorded: the object may stand displaced at this
    // moment, and that spot would become the new start.
    if (!shaking)
        t->SetStartToCurrentValue();
    t->PlayForward();
    return t;
}

int Tween::Stop(SceneObject* object, bool includeChildren) {
    if (!object)
        return 0;
    std::vector<UITweener*> found = includeChildren ? object->GetComponentsInChildren<UITweener>(true)
                                                    : object->GetComponents<UITweener>();
    int n = 0;
    for (UITweener* t : found) {
        if (t->oneShot()) {
            RemoveComponent(t);
        } else {
            // A layout tween that is already disabled is not counted, while a one-shot is removed
            // and counted either way. One enabled and one disabled layout tween plus a one-shot
            // return 2.
            if (!t->enabled())
                continue;
            t->enabled(false);
        }
        ++n;
    }
    return n;
}

}  // namespace Engine
