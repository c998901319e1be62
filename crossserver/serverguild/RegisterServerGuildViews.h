#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuild {

// The cross-server guild's components a layout can name.
void RegisterServerGuildViews();
// The guild's and its auction's models and controllers on the start scene's root.
void AddServerGuildComponents(Engine::SceneObject* root);

}  // namespace Zel::ServerGuild
