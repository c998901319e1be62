/*
 * Launches flying copies from source objects to one target and runs the finish callbacks after a
 * group. The Play overloads filter their input and meet in Fly, which builds the element and hands
 * durations, curves and target to its EffectDestory. A group played with isOnce also goes through
 * ScheduleFinish, which calls PlayEffect after a delay. The layout must have set the template
 * before a flight can start.
 */
#include "heroscreens/equipview/EquipNewRefineEffect.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/log/MDebug.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "ui/component/GameResBigView.h"

namespace Zel::EquipNew::View {

// Returns whether the key was known and its value usable. A rejected duration or curve leaves the
// field as it was: "moveDuration" of -1 returns false and keeps the default 0.5, while 0 is
// accepted.
bool EquipNewRefineEffect::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "template") {
        templateObject = value.Object();
        return templateObject.assigned();
    }
    if (key == "targetTransform") {
        targetTransform = value.Object();
        return targetTransform.assigned();
    }
    if (key == "moveDuration" || key == "scaleDuration") {
        auto v = value.Float();
        if (!v || *v < 0)
            return false;
        (key == "moveDuration" ? moveDuration : scaleDuration) = *v;
        return true;
    }
    if (key == "moveCurve" || key == "scaleCurve") {
        // "linear" or "easeInOut", from 0 to 1 over the flight.
        const int kind = value.Choice({"linear", "easeInOut"});
        if (kind < 0)
            return false;
        (key == "moveCurve" ? moveCurve : scaleCurve) = kind == 0
                                                            ? Engine::AnimationCurve::Linear(0, 0, 1, 1)
                                                            : Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        return true;
    }
    if (key == "finshDelegate")
        return value.BindTo(finshDelegate);
    return false;
}

Engine::SceneObject* EquipNewRefineEffect::Fly(Engine::SceneObject* source, const UI::GameResBigView* icon,
                                               const Engine::SceneObject* object) {
    Engine::SceneObject* prototype = templateObject.get();
    if (!source || !prototype) {
        GameBase::MDebug::LogWarning("EquipNewRefineEffect: no source or no flying template; nothing flies");
        return nullptr;
    }
    // The element becomes a child of the source, so local position zero is the source's own spot
    // and the flight starts there.
    Engine::SceneObject* element = Engine::SceneObject::Instantiate(prototype, source);
    element->SetActive(true);
    element->localPosition({0, 0, 0});
    element->localScale({1, 1, 1});
    if (object) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(object, element);
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
    }
    // The target point in the source's own space, held by a short-lived copy of the target.
    Engine::SceneObject* target = targetTransform.get();
    // The marker is also parented to the source. Setting its world position to the target's makes
    // its local position the end point in the same space the element moves in.
    Engine::SceneObject* marker = target ? Engine::SceneObject::Instantiate(target, source)
                                         : Engine::SceneObject::Create("target", source);
    marker->localScale({1, 1, 1});
    if (target)
        marker->position(target->position());
    auto* flight = element->GetComponent<EffectDestory>();
    if (!flight)
        flight = element->AddComponent<EffectDestory>();
    if (icon)
        flight->Init(moveDuration, moveCurve, marker, scaleDuration, scaleCurve, icon);
    else
        flight->Init(moveDuration, moveCurve, marker, scaleDuration, scaleCurve);
    // The marker is needed just for the flight, so its removal is booked here, TempLife seconds
    // ahead; otherwise each flight would leave one more child under the source.
    Engine::SceneObject::Destroy(marker, TempLife);
    flight->Play();
    return element;
}

void EquipNewRefineEffect::Play(Engine::SceneObject* source, const UI::GameResBigView* icon) {
    if (icon)
        Fly(source, icon, nullptr);
}

void EquipNewRefineEffect::Play(Engine::SceneObject* source, const Engine::SceneObject* object) {
    if (object)
        Fly(source, nullptr, object);
}

// Pairs the lists by index and stops at the shorter one, so three sources with two icons give at
// most two flights. The callbacks are scheduled with isOnce even when no source was shown.
void EquipNewRefineEffect::Play(const std::vector<Engine::SceneObject*>& sources,
                                const std::vector<const UI::GameResBigView*>& icons, bool isOnce) {
    // A source without an icon of its own flies nothing.
    for (size_t i = 0; i < sources.size() && i < icons.size(); ++i)
        if (sources[i] && sources[i]->activeSelf())
            Play(sources[i], icons[i]);
    if (isOnce)
        ScheduleFinish();
}

void EquipNewRefineEffect::Play(const std::vector<Engine::SceneObject*>& sources,
                                const std::vector<const Engine::SceneObject*>& objects, bool isOnce) {
    for (size_t i = 0; i < sources.size() && i < objects.size(); ++i)
        if (sources[i] && sources[i]->activeSelf())
            Play(sources[i], objects[i]);
    if (isOnce)
        ScheduleFinish();
}

void EquipNewRefineEffect::ScheduleFinish() {
    // Every group gets its own call: two groups close together run the callbacks twice.
    ++m_pending;
    // The growing number gives each group its own invoke name, such as "PlayEffect1" and
    // "PlayEffect2". With the default moveDuration the callbacks come 0.5 + 0.6 = 1.1 seconds
    // after the call.
    Invoke("PlayEffect" + std::to_string(++m_groups), moveDuration + FinishAfterFlight, [this] {
        // Counted down before the callbacks run, so a callback that reads PendingGroups no longer
        // finds its own group in it.
        if (m_pending > 0)
            --m_pending;
        PlayEffect();
    });
}

void EquipNewRefineEffect::PlayEffect() {
    finshDelegate.Invoke();
}

}  // namespace Zel::EquipNew::View
