#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::ServerWar {

// The country war's components and script types, and its model and controller on the start scene's root.
void RegisterServerWarViews();
void AddServerWarComponents(Engine::SceneObject* root);

}  // namespace Zel::ServerWar
