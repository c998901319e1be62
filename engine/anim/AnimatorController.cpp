/*
 * Turns a JSON descriptor into a checked controller and finds its states and parameters by name.
 * Load fetches the text, Parse decodes it and FromJson builds the object; a step that cannot go on
 * logs the reason and returns null. FromJson reads the states first, then settles the links
 * between them and the default, then reads the parameters, because the later steps check names
 * against the finished state list. A controller that comes out has at least one state, a default
 * that exists and no `next` that leads nowhere.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/DescriptorJson.h"

namespace Engine {

namespace J = DescriptorJson;

// The first match wins if two keys gave the same value, as "01" and "1" both read as 1. The
// pointer leads into `states`, so it lasts only as long as this definition does.
const std::string* AnimatorParameterDef::StateFor(int value) const {
    for (auto& [v, s] : states)
        if (v == value)
            return &s;
    return nullptr;
}

// The index is a position in `states`, and -1 means unknown. FromJson also calls this while the
// list is still growing, to spot repeated names.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc,
                                                                       std::string_view origin) {
    std::string where(origin);
    if (!doc.is_object()) {
        Log::Error(where + ": an animator controller must be an object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = J::Text(doc, "name", where);
    if (c->name.empty())
        c->name = where;

    auto statesIt = doc.find("states");
    if (statesIt != doc.end() && statesIt->is_array()) {
        // An entry that is not an object reads as having no name, so it is dropped by the same
        // test as a nameless state.
        for (const nlohmann::json& s : *statesIt) {
            AnimatorStateDef def;
            def.name = J::Text(s, "name", where);
            if (def.name.empty()) {
                Log::Warning(where + ": a state without a name is left out");
                continue;
            }
            if (c->FindState(def.name) >= 0) {
                Log::Warning(where + ": state \"" + def.name + "\" is defined twice; the first one holds");
                continue;
            }
            // Read before the events, since their times are capped by it. A missing or negative
            // length becomes 1; 0 is accepted.
            def.length = J::Seconds(s, "length", 1, where + "/" + def.name);
            def.loop = J::Flag(s, "loop", false, where);
            // A negative speed is stored as 0.
            def.speed = std::max(0.0f, J::Number(s, "speed", 1, where));
            def.next = J::Text(s, "next", where);
            auto evIt = s.find("events");
            if (evIt != s.end() && evIt->is_array()) {
                for (const nlohmann::json& e : *evIt) {
                    AnimationEventInfo ev;
                    ev.functionName = J::Text(e, "function", where);
                    if (ev.functionName.empty()) {
                        Log::Warning(where + ": an event of \"" + def.name +
                                     "\" names no function; left out");
                        continue;
                    }
                    // An event past the end is moved onto it: with a length of 0.8, a time of 1.2
                    // becomes 0.8.
                    ev.time = std::min(J::Seconds(e, "time", 0, where + "/" + def.name), def.length);
                    ev.arg = J::EventArg(e, where);
                    def.events.push_back(std::move(ev));
                }
            }
            // Stable, so events with equal times, including those moved to the end, keep the order
            // they have in the descriptor.
            std::stable_sort(
                def.events.begin(), def.events.end(),
                [](const AnimationEventInfo& a, const AnimationEventInfo& b) { return a.time < b.time; });
            c->states.push_back(std::move(def));
        }
    }
    if (c->states.empty()) {
        Log::Error(where + ": an animator controller needs at least one state");
        return nullptr;
    }
    // A pass of its own, because a state may go on to one defined further down, which is not yet
    // in the list while the states are being read.
    for (AnimatorStateDef& s : c->states) {
        if (!s.next.empty() && c->FindState(s.next) < 0) {
            Log::Warning(where + ": state \"" + s.name + "\" goes on to unknown state \"" + s.next +
                         "\"; it holds");
            s.next.clear();
        }
    }
    c->defaultState = J::Text(doc, "default", where);
    if (c->defaultState.empty() || c->FindState(c->defaultState) < 0) {
        if (!c->defaultState.empty())
            Log::Warning(where + ": default state \"" + c->defaultState +
                         "\" is unknown; the first state is used");
        // `states` is known not to be empty here, so front() is valid.
        c->defaultState = c->states.front().name;
    }

    auto paramsIt = doc.find("parameters");
    if (paramsIt != doc.end() && paramsIt->is_array()) {
        for (const nlohmann::json& p : *paramsIt) {
            AnimatorParameterDef def;
            def.name = J::Text(p, "name", where);
            std::string type = J::Text(p, "type", where);
            if (def.name.empty() || c->FindParameter(def.name) >= 0) {
                Log::Warning(where + ": a parameter without a name or with a repeated name is left out");
                continue;
            }
            if (type == "int") {
                def.type = AnimatorParameterType::Int;
                // Clamped while still a float, because casting a float outside int's range is
                // undefined; 2.0e9 lies inside it. Fractions are cut off, so 2.7 becomes 2.
                def.defaultValue =
                    static_cast<int>(std::clamp(J::Number(p, "default", 0, where), -2.0e9f, 2.0e9f));
            } else if (type == "bool") {
                def.type = AnimatorParameterType::Bool;
                def.defaultValue = J::Flag(p, "default", false, where) ? 1 : 0;
            } else if (type == "trigger") {
                def.type = AnimatorParameterType::Trigger;
            } else {
                Log::Warning(where + ": parameter \"" + def.name + "\" has unknown type \"" + type +
                             "\"; left out");
                continue;
            }
            // A link to an unknown state is dropped on its own; the parameter and its other links
            // stay.
            auto addState = [&](int value, const std::string& state) {
                if (c->FindState(state) < 0) {
                    Log::Warning(where + ": parameter \"" + def.name + "\" leads to unknown state \"" +
                                 state + "\"");
                    return;
                }
                def.states.emplace_back(value, state);
            };
            if (def.type == AnimatorParameterType::Trigger) {
                std::string state = J::Text(p, "state", where);
                if (!state.empty())
                    addState(1, state);
            } else if (auto m = p.find("states"); m != p.end() && m->is_object()) {
                for (auto it = m->begin(); it != m->end(); ++it) {
                    // Entries whose value is not a text are skipped without a log line.
                    if (!it.value().is_string())
                        continue;
                    const std::string& key = it.key();
                    int value = 0;
                    // A bool's keys may be written as words or as numbers, so "true" and "1" both
                    // end up as 1.
                    if (def.type == AnimatorParameterType::Bool && (key == "true" || key == "false")) {
                        value = key == "true" ? 1 : 0;
                    } else {
                        // The whole key must be a number that fits an int: "12" gives 12, while
                        // "1x" leaves a rest, and "abc" or an overflowing number sets the error
                        // code.
                        auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
                        if (ec != std::errc() || ptr != key.data() + key.size()) {
                            Log::Warning(where + ": parameter \"" + def.name + "\" has a bad value \"" + key +
                                         "\"");
                            continue;
                        }
                    }
                    addState(value, it.value().get<std::string>());
                }
            }
            // Kept even without links, so its value can still be set and read.
            c->parameters.push_back(std::move(def));
        }
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    std::string_view origin) {
    // With exceptions switched off, bad text gives a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error(std::string(origin) + ": not valid JSON");
        return nullptr;
    }
    // Library exceptions from reading the document end here as null. FromJson has no such guard
    // itself, so whoever calls it directly must be ready for them.
    try {
        return FromJson(doc, origin);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string(origin) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    auto text = Resources::Get().LoadText(path);
    if (!text) {
        Log::Warning("animator controller not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    return Parse(*text, path);
}

}  // namespace Engine
