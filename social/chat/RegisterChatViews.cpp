/*
 * Makes the chat component types known to the engine's registry and puts the long-lived chat and
 * friend objects on a root object. The two functions do separate jobs: registering a type creates
 * no instance, and AddChatComponents adds its components directly by type.
 */
#include "social/chat/RegisterChatViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatFaceTempletView.h"
#include "social/chat/ChatItemView.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatMyselfTemplateView.h"
#include "social/chat/ChatOtherTemplateView.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/ChatQuickView.h"
#include "social/chat/ChatTransfer.h"
#include "social/chat/ChatView.h"
#include "social/chat/MainUIChatView.h"
#include "social/chat/MicroPhoneInput.h"
#include "social/chat/SoundCarttonView.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"

namespace Zel::Chat {

void RegisterChatViews() {
    using Engine::ComponentRegistry;
    // Type registration only. A new chat component that a layout names needs a line here too.
    ComponentRegistry::Register<Model::ChatProxy>();
    ComponentRegistry::Register<Controller::ChatController>();
    ComponentRegistry::Register<View::ChatView>();
    ComponentRegistry::Register<View::ChatItemView>();
    ComponentRegistry::Register<View::ChatMyselfTemplateView>();
    ComponentRegistry::Register<View::ChatOtherTemplateView>();
    ComponentRegistry::Register<View::MainUIChatView>();
    ComponentRegistry::Register<View::face::ChatFaceTempletView>();
    ComponentRegistry::Register<View::microphone::SoundCarttonView>();
    ComponentRegistry::Register<ChatQuickView>();
    ComponentRegistry::Register<ChatMgr>();
    ComponentRegistry::Register<ChatUpLoader>();
    ComponentRegistry::Register<ChatLoader>();
    ComponentRegistry::Register<View::microphone::MicroPhoneInput>();
}

// Meant for one call per root: FriendController claims a singleton when it wakes.
void AddChatComponents(Engine::SceneObject* root) {
    // Each model is added ahead of its controller. FriendController's handlers reach the model
    // through FriendProxy::Instance() and log an error if there is none.
    root->AddComponent<Friend::Model::FriendProxy>();
    root->AddComponent<Friend::Controller::FriendController>();
    root->AddComponent<ChatMgr>();
    root->AddComponent<Model::ChatProxy>();
    root->AddComponent<Controller::ChatController>();
}

}  // namespace Zel::Chat
