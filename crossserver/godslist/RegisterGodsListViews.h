#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::GodList {

// The server's god lists' components a layout can name.
void RegisterGodsListViews();
// Their model and controller on the start scene's root.
void AddGodsListComponents(Engine::SceneObject* root);

}  // namespace Zel::GodList
