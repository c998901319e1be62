#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Message.h"

namespace Engine {

// A handler called by name on the animated object's components when the clip passes `time` (seconds).
struct AnimationEventInfo {
    float time = 0;
    std::string functionName;
    MessageArg arg;
};

// One state of layer 0: its clip's length, loop flag and events; a one-way clip may go on to `next` when it
// ends.
struct AnimatorStateDef {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::string next;
    std::vector<AnimationEventInfo> events;  // ordered by time
};

enum class AnimatorParameterType { Int, Bool, Trigger };

// A parameter and the states its values lead to (bools as 0 and 1; a trigger's state under 1).
struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultValue = 0;
    std::vector<std::pair<int, std::string>> states;

    const std::string* StateFor(int value) const;
};

// The states and parameters an Animator plays, read from a descriptor: a "controller" asset of its own, or
// the "controller" object inside a model descriptor. Immutable once read; animators share it.
//
//     {"kind": "controller", "default": "idle",
//      "states": [{"name": "idle", "length": 1.0, "loop": true},
//                 {"name": "attack1", "length": 0.8, "next": "idle",
//                  "events": [{"time": 0.3, "function": "OnAttakTargetStart"}, {"time": 0.5, "function":
//                  "TestFunction", "int": 7}]}],
//      "parameters": [{"name": "stat", "type": "int", "states": {"1": "attack1"}},
//                     {"name": "is_my_side", "type": "bool", "default": true},
//                     {"name": "playTrigger", "type": "trigger", "state": "attack1"}]}
class AnimatorController {
public:
    std::string name;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorParameterDef> parameters;

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    // Null (logged with `origin`) when the descriptor has no usable state.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& doc,
                                                              std::string_view origin);
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string_view origin);
    // A controller asset by resource path; null (logged) when missing or bad.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
};

}  // namespace Engine
