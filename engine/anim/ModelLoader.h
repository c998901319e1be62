#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Engine {

class SceneObject;

// Builds model assets from their descriptors: a root named after the asset, its attachment points as child
// objects (nested by "parent"), its renderers, and an Animator with the controller given inline or by path.
//
//     {"kind": "model",
//      "attachments": [{"name": "Bip01", "position": [0, 1, 0]},
//                      {"name": "dummy_head", "parent": "Bip01", "position": [0, 1.2, 0], "rotation": [0, 0,
//                      0]}],
//      "renderers": [{"name": "body", "kind": "skinned", "material": "texture_hero/1001/b0", "shader":
//      "Zel/Character"}], "controller": "model/hero_1001/idle"}          (or an inline controller object, see
//      AnimatorController)
class ModelLoader {
public:
    // Null (logged) when the descriptor is not an object.
    static SceneObject* Build(std::string_view path, const nlohmann::json& doc, SceneObject* parent);
    // The model at a resource path; the placeholder cube (logged) when the asset is missing or bad.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
};

}  // namespace Engine
