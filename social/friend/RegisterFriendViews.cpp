/*
 * Adds the window, row and detail components of the friend feature to the engine's component
 * registry, one call per type. A new friend component that a layout refers to needs its own line
 * in this function and its header included above.
 */
#include "social/friend/RegisterFriendViews.h"

#include "engine/ComponentRegistry.h"
#include "social/friend/FriendDetailInfoView.h"
#include "social/friend/FriendHeroInfoView.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendInfoView.h"
#include "social/friend/FriendView.h"

namespace Zel::Friend {

void RegisterFriendViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::FriendView>();
    ComponentRegistry::Register<View::FriendAddView>();
    ComponentRegistry::Register<View::FriendInfoTemplate>();
    ComponentRegistry::Register<View::FriendInfoView>();
    ComponentRegistry::Register<View::FriendDetailInfoView>();
    ComponentRegistry::Register<View::FriendHeroInfoView>();
}

}  // namespace Zel::Friend
