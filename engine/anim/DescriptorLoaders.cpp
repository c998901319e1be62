/*
 * Registers the builder for ".json" assets, which parses the bytes and hands the document to the
 * model or effect loader according to its "kind". Everything else is logged and gives null.
 */
#include "engine/anim/DescriptorLoaders.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/ModelLoader.h"
#include "engine/effects/EffectLoader.h"

namespace Engine {

void DescriptorLoaders::Install(Resources& resources) {
    resources.RegisterLoader(
        ".json", [](std::string_view path, const std::string& bytes, SceneObject* parent) -> SceneObject* {
            std::string where(path);
            nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
            if (doc.is_discarded() || !doc.is_object()) {
                Log::Error(where + ": not a JSON object");
                return nullptr;
            }
            try {
                // A missing "kind", or one that is not a text, becomes an empty string, matches
                // neither loader and reaches the error below.
                auto kind = doc.find("kind");
                std::string k =
                    kind != doc.end() && kind->is_string() ? kind->get<std::string>() : std::string();
                if (k == "model")
                    return ModelLoader::Build(path, doc, parent);
                if (k == "effect")
                    return EffectLoader::Build(path, doc, parent);
                Log::Error(where + ": a descriptor of kind \"" + k + "\" cannot be instantiated");
            } catch (const nlohmann::json::exception& e) {
                // Also covers JSON exceptions thrown inside the two loaders; other exception types
                // pass through to the caller.
                Log::Error(where + ": " + e.what());
            }
            return nullptr;
        });
}

}  // namespace Engine
