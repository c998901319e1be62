#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Message.h"
#include "engine/Vector.h"

namespace Engine::DescriptorJson {

// Small readers for the model, controller and effect descriptors. A missing key gives the fallback; a key of
// the wrong type gives the fallback and a logged line naming the asset, so one bad field never drops a model.
float Number(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view origin);
bool Flag(const nlohmann::json& obj, std::string_view key, bool fallback, std::string_view origin);
std::string Text(const nlohmann::json& obj, std::string_view key, std::string_view origin);
// An array of three numbers.
Vector3 Vec3(const nlohmann::json& obj, std::string_view key, Vector3 fallback, std::string_view origin);
// The argument of an event: "int", "float" or "string"; none when absent.
MessageArg EventArg(const nlohmann::json& obj, std::string_view origin);
// A non-negative finite time; anything else is logged and becomes `fallback`.
float Seconds(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view origin);

}  // namespace Engine::DescriptorJson
