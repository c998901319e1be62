/*
 * Reads single fields out of descriptor JSON without trusting their type. The readers look the key
 * up through Get, return the fallback quietly when it is absent, and report a wrong value through
 * Bad before falling back. Callers can therefore pass entries of unknown shape and need no checks
 * of their own.
 */
#include "engine/anim/DescriptorJson.h"

#include <cmath>
#include <cstdint>

#include "engine/Log.h"

namespace Engine::DescriptorJson {

namespace {
void Bad(std::string_view origin, std::string_view key, std::string_view want) {
    Log::Warning(std::string(origin) + ": \"" + std::string(key) + "\" must be " + std::string(want) +
                 "; ignored");
}

// Null stands for both a missing key and a value that is not an object, so callers treat the two
// alike. The pointer leads into `obj` and must not outlive it.
const nlohmann::json* Get(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object())
        return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}
}  // namespace

float Number(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view origin) {
    const nlohmann::json* v = Get(obj, key);
    if (!v)
        return fallback;
    if (!v->is_number()) {
        Bad(origin, key, "a number");
        return fallback;
    }
    float f = v->get<float>();
    // A number can be valid JSON and still be too large for a float, such as 1e300.
    if (!std::isfinite(f)) {
        Bad(origin, key, "a finite number");
        return fallback;
    }
    return f;
}

float Seconds(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view origin) {
    const nlohmann::json* v = Get(obj, key);
    if (!v)
        return fallback;
    // The fallback of -1 sends a value that Number refused into the test below, so the caller's
    // fallback is used. Such a value is logged twice, once by each reader.
    float f = Number(obj, key, -1, origin);
    if (f < 0) {
        Bad(origin, key, "a time of 0 or more");
        return fallback;
    }
    return f;
}

bool Flag(const nlohmann::json& obj, std::string_view key, bool fallback, std::string_view origin) {
    const nlohmann::json* v = Get(obj, key);
    if (!v)
        return fallback;
    if (!v->is_boolean()) {
        Bad(origin, key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string Text(const nlohmann::json& obj, std::string_view key, std::string_view origin) {
    const nlohmann::json* v = Get(obj, key);
    if (!v)
        return {};
    if (!v->is_string()) {
        Bad(origin, key, "a text");
        return {};
    }
    return v->get<std::string>();
}

Vector3 Vec3(const nlohmann::json& obj, std::string_view key, Vector3 fallback, std::string_view origin) {
    const nlohmann::json* v = Get(obj, key);
    if (!v)
        return fallback;
    // The order matters: the elements are looked at only once the value is known to be an array of
    // three.
    if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() ||
        !(*v)[2].is_number()) {
        Bad(origin, key, "three numbers");
        return fallback;
    }
    Vector3 out{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    if (!std::isfinite(out.x) || !std::isfinite(out.y) || !std::isfinite(out.z)) {
        Bad(origin, key, "three finite numbers");
        return fallback;
    }
    return out;
}

// Tries "int", then "float", then "string", and the first usable one wins. A bad value is logged
// and the search goes on: {"int": 2.5, "float": 1} gives the float 1.
MessageArg EventArg(const nlohmann::json& obj, std::string_view origin) {
    if (const nlohmann::json* v = Get(obj, "int")) {
        // Compared in 64 bits before narrowing, so 3000000000 is refused instead of wrapping. A
        // value written as 3.0 is not an integer to the library and is refused too.
        if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)
            return MessageArg(static_cast<int>(v->get<int64_t>()));
        Bad(origin, "int", "a whole number");
    }
    if (const nlohmann::json* v = Get(obj, "float")) {
        if (v->is_number())
            return MessageArg(v->get<float>());
        Bad(origin, "float", "a number");
    }
    if (const nlohmann::json* v = Get(obj, "string")) {
        if (v->is_string())
            return MessageArg(v->get<std::string>());
        Bad(origin, "string", "a text");
    }
    return {};
}

}  // namespace Engine::DescriptorJson
