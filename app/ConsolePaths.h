#pragma once

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace ZelApp {

// The console's object paths: names from a root down, each after a '/'. A name may itself hold '/' (a view is
// named after its layout path), so a path is matched against names rather than split. Rows made from one
// template share their name: `name#N` picks the Nth object of that name among its siblings (from 1), as the
// console's tree numbers them; a name without a number is the first of its name that completes the path.
class ConsolePaths {
public:
    static Engine::SceneObject* Find(std::string_view path);
    // Why nothing is at the path: the longest leading part that names an object, the name that failed
    // after it and the nearest names there.
    static std::string WhyNotFound(std::string_view path);
    // Why a found object cannot take a touch because it is hidden: itself or the nearest ancestor that is
    // inactive; empty when it is active.
    static std::string WhyInactive(const Engine::SceneObject& object);
    // The object's path with `#N` after each name that siblings share, so that Find comes back to it.
    static std::string IndexedPath(const Engine::SceneObject& object);
    // The tree under `root` as Engine::UITreeDump draws it, with indexed paths.
    static std::string Dump(const Engine::SceneObject& root);
    // The active objects under `root` (root included) whose name or shown text holds `word`, ignoring case:
    // a line each, its indexed path and its text.
    static std::string FindWord(const Engine::SceneObject& root, std::string_view word);
};

}  // namespace ZelApp
