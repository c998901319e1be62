#pragma once

#include <functional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zel::Login {

struct StartSceneOptions {
    // Called on the persistent root after the framework, core and start-up singletons are on it: the features
    // add their own singleton components here.
    std::vector<std::function<void(Engine::SceneObject* root)>> addComponents;
};

// Installs the layout loader of the current runtime and registers the core's components
// (RegisterCoreComponents). Safe to call more than once.
void RegisterStartupComponents();

// Builds the start scene now: one persistent root "Main" with the hub, the connection front and its registry,
// the view manager, the language, Lua and bundle services, the player state and main controller, the
// platform bridge, and the start-up controllers; the start-up component then runs on its own.
Engine::SceneObject* BuildStartScene(const StartSceneOptions& options = {});

// Registers scene 0 ("start") to build the start scene, so that every full restart builds it anew, and calls
// RegisterStartupComponents. The caller loads scene 0.
void InstallStartScene(StartSceneOptions options = {});

}  // namespace Zel::Login
