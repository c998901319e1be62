#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Chat {

// The chat's components that layouts name.
void RegisterChatViews();
// The chat's and the friends' singletons on the persistent root.
void AddChatComponents(Engine::SceneObject* root);

}  // namespace Zel::Chat
