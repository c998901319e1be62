#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Guild {

// The guild's components that layouts and scenes can name.
void RegisterGuildViews();
// The guild's singletons on the start scene's persistent root.
void AddGuildComponents(Engine::SceneObject* root);

}  // namespace Zel::Guild
