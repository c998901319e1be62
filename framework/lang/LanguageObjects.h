#pragma once

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace GameBase::Language {

// The object tree of a language-aware asset, found where Language::Load finds its bytes: the current
// language's folder, then the default one, then the plain path (a registered template or an asset through its
// loader at each). Null when none of them exists.
Engine::SceneObject* InstantiateLanguageObject(std::string_view path, Engine::SceneObject* parent = nullptr);

// The path InstantiateLanguageObject builds from; empty when the asset exists nowhere.
std::string LocateLanguageObject(std::string_view path);

}  // namespace GameBase::Language
