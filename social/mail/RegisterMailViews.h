#pragma once

namespace Engine {
class SceneObject;
}

namespace Zel::Mail {

// The mail's components that layouts name.
void RegisterMailViews();
// The mailbox's singletons on the persistent root.
void AddMailComponents(Engine::SceneObject* root);

}  // namespace Zel::Mail
