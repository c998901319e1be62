/*
 * Writes three named animation events to the log. Awake ties each message name to its handler, so
 * a message sent by name ends in one log line, and nothing is kept between events.
 */
#include "framework/effect/AnimationEventDispatcher.h"

#include <variant>

#include "framework/lang/Format.h"
#include "framework/log/MDebug.h"

namespace GameBase::Effect {

void AnimationEventDispatcher::Awake() {
    RegisterMessage("OnAttakTargetStart", [this](const Engine::MessageArg&) { OnAttakTargetStart(); });
    RegisterMessage("OnAttackTargetEnd", [this](const Engine::MessageArg&) { OnAttackTargetEnd(); });
    RegisterMessage("TestFunction", [this](const Engine::MessageArg& arg) {
        // get_if yields null when the message holds another type, so such a message logs 0.
        const int* value = std::get_if<int>(&arg);
        TestFunction(value ? *value : 0);
    });
}

void AnimationEventDispatcher::OnAttakTargetStart() {
    MDebug::Log("OnAttakTargetStart");
}

void AnimationEventDispatcher::OnAttackTargetEnd() {
    MDebug::Log("OnAttackTargetEnd");
}

void AnimationEventDispatcher::TestFunction(int32_t value) {
    MDebug::Log(Zel::Format("AnimationEventDispatcher TestFunction:{0}", value));
}

}  // namespace GameBase::Effect
