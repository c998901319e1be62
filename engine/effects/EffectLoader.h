#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Engine {

class SceneObject;

// Builds effect assets from their descriptors, and the renderers that model and effect descriptors list.
//
//     {"kind": "effect", "duration": 1.5, "loop": false, "ignoreTimeScale": false,
//      "events": [{"time": 0.5, "function": "OnFxMiddleAction"}, {"time": 1.5, "function": "OnFxEnd"}],
//      "particles": [{"name": "Particle1", "duration": 1.0, "loop": false, "startSize": 1, "startSpeed": 5,
//                     "gravityModifier": 0, "maxParticles": 100, "position": [0, 0, 0],
//                     "sortingOrder": 0, "material": "eff/fire_m", "texture": "eff/fire"}],
//      "renderers": [{"name": "glow", "kind": "mesh", "material": "eff/glow_m", "shader":
//      "Particles/Additive",
//                     "texture": "eff/glow", "color": [1, 1, 1, 1], "sortingOrder": 2}]}
class EffectLoader {
public:
    // Null (logged) when the descriptor is not an object.
    static SceneObject* Build(std::string_view path, const nlohmann::json& doc, SceneObject* parent);
    // The effect at a resource path ("eff/" + name); the placeholder cube (logged) when it is missing or bad.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    // Adds a Renderer for each entry of the "renderers" array: on a child of that name (made when missing),
    // or on `root` when the entry has no name.
    static void AddRenderers(SceneObject* root, const nlohmann::json& doc, std::string_view origin);
};

}  // namespace Engine
