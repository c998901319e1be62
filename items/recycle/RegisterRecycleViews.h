#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Recycle {

// Registers the recycle and compose components by class name, so that their layouts can be built.
void RegisterRecycleViews();
// Adds the recycle and compose singletons to the start scene's persistent root.
void AddRecycleComponents(Engine::SceneObject* root);

}  // namespace Zel::Recycle
