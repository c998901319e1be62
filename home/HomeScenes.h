#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Home {

// The scene index of the home town of walking figures (the new home is the game core's home scene).
constexpr int HOME_TOWN_SCENE_INDEX = 3;
constexpr const char* HOME_TOWN_SCENE = "home";

// Makes the main screen's and the homes' components known to the layouts.
void RegisterHomeComponents();
// Registers the scenes: the new home of NPC buildings (with the player's and the nearby players' figures
// walking among them) under the game core's home scene, and the 3D home town with its camera.
void InstallHomeScenes();
// What the view layer and the figures ask of the homes: hiding the town behind full-screen views, walking to
// a building before its view opens, the town's tree actions and the camera its figures face (part of
// InstallHomeScenes).
void InstallHomeHooks();
// The town's tree actions ("talk", "move_to_random", "adjust_pos_home") in the soldier tree library and the
// making of its NPC and player figures (part of InstallHomeHooks).
void InstallHomeActions();
// The home's singletons that live with the start scene's persistent root.
void AddHomeComponents(Engine::SceneObject* root);

// The scenes' contents, for tests that build them without loading.
void BuildHomeNewScene();
void BuildHomeTownScene();

}  // namespace Zel::Home
