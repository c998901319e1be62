/*
 * Builds a model's object tree from its descriptor: the root, then attachment points, renderers
 * and an optional animator, and only then switches the root on. Instantiate goes through the
 * resources instead and puts a cube in place of a model that could not be made.
 */
#include "engine/anim/ModelLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/DescriptorJson.h"
#include "engine/anim/Primitive.h"
#include "engine/effects/EffectLoader.h"

namespace Engine {

namespace J = DescriptorJson;

SceneObject* ModelLoader::Build(std::string_view path, const nlohmann::json& doc, SceneObject* parent) {
    std::string where(path);
    if (!doc.is_object()) {
        Log::Error(where + ": a model descriptor must be an object");
        return nullptr;
    }
    // The root takes the last part of the path: "model/hero_1001" gives "hero_1001", and a path
    // without a slash is used whole.
    size_t slash = path.rfind('/');
    SceneObject* root = SceneObject::Create(
        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
    // Built inactive, so that the animator wakes with its controller in place.
    root->SetActive(false);

    if (auto it = doc.find("attachments"); it != doc.end() && it->is_array()) {
        for (const nlohmann::json& a : *it) {
            std::string name = J::Text(a, "name", where);
            if (name.empty()) {
                Log::Warning(where + ": an attachment point without a name is left out");
                continue;
            }
            SceneObject* under = root;
            std::string parentName = J::Text(a, "parent", where);
            if (!parentName.empty()) {
                // Searches only what has been built so far, so a parent must stand before its
                // children in the array. Otherwise the point is hung under the root with a
                // warning.
                under = root->FindDeep(parentName);
                if (!under) {
                    Log::Warning(where + ": attachment \"" + name + "\" names unknown parent \"" +
                                 parentName + "\"");
                    under = root;
                }
            }
            SceneObject* point = SceneObject::Create(name, under);
            point->localPosition(J::Vec3(a, "position", {}, where));
            point->localEulerAngles(J::Vec3(a, "rotation", {}, where));
            // Scale falls back to one, since a zero scale would collapse whatever is attached
            // here.
            point->localScale(J::Vec3(a, "scale", Vector3::one(), where));
        }
    }
    EffectLoader::AddRenderers(root, doc, where);

    if (auto it = doc.find("controller"); it != doc.end()) {
        std::shared_ptr<const AnimatorController> controller;
        if (it->is_string())
            controller = AnimatorController::Load(it->get<std::string>());
        else if (it->is_object())
            controller = AnimatorController::FromJson(*it, where);
        else
            Log::Warning(where + ": \"controller\" must be a path or an object");
        // Added even when the controller failed to load and is null; the animator then does
        // nothing, and the rest of the model still appears.
        Animator* animator = root->AddComponent<Animator>();
        animator->runtimeAnimatorController(std::move(controller));
    }
    root->SetActive(true);
    return root;
}

// Null from the resources is the only failure sign here, so the reason for it has to be looked up
// in the earlier log lines.
SceneObject* ModelLoader::Instantiate(std::string_view path, SceneObject* parent) {
    SceneObject* model = Resources::Get().Instantiate(path, parent);
    if (model)
        return model;
    Log::Warning("model \"" + std::string(path) + "\" is missing; a cube stands in");
    return Primitive::CreateCube(parent);
}

}  // namespace Engine
