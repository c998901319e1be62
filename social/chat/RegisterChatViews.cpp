#include "social/chat/RegisterChatViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatProxy.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"

namespace Zel::Chat {

void RegisterChatViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::ChatProxy>();
    ComponentRegistry::Register<Controller::ChatController>();
}

void AddChatComponents(Engine::SceneObject* root) {
    root->AddComponent<Friend::Model::FriendProxy>();
    root->AddComponent<Friend::Controller::FriendController>();
    root->AddComponent<Model::ChatProxy>();
    root->AddComponent<Controller::ChatController>();
}

}  // namespace Zel::Chat
