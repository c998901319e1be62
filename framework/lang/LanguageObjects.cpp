/*
 * Searches the same three places, in one fixed order, both to find an asset's path and to build
 * its object tree. Locating ends at the first place where the asset is present, while
 * instantiating also needs the build there to succeed.
 */
#include "framework/lang/LanguageObjects.h"

#include <array>

#include "engine/Resources.h"
#include "framework/lang/Language.h"

namespace GameBase::Language {

namespace {
// Array order is search priority, because both callers take the first hit. All three paths are
// made before the first is tested.
std::array<std::string, 3> Candidates(std::string_view path) {
    return {Language::GetI18nPath(path), Language::GetI18nPathDefault(path), std::string(path)};
}
bool Present(const Engine::Resources& resources, const std::string& path) {
    return resources.HasTemplate(path) || resources.Exists(path);
}
}  // namespace

std::string LocateLanguageObject(std::string_view path) {
    // An empty path would otherwise be turned into three candidates and looked up.
    if (path.empty())
        return {};
    const Engine::Resources& resources = Engine::Resources::Get();
    for (const std::string& candidate : Candidates(path))
        if (Present(resources, candidate))
            return candidate;
    return {};
}

Engine::SceneObject* InstantiateLanguageObject(std::string_view path, Engine::SceneObject* parent) {
    if (path.empty())
        return nullptr;
    const Engine::Resources& resources = Engine::Resources::Get();
    // An asset that exists but does not build (a bad file) leaves the next place to try.
    for (const std::string& candidate : Candidates(path))
        if (Present(resources, candidate))
            if (Engine::SceneObject* built = resources.Instantiate(candidate, parent))
                return built;
    return nullptr;
}

}  // namespace GameBase::Language
