#pragma once

namespace Zel::Friend {

// The friends' components that layouts name (the singletons are added with the chat's).
void RegisterFriendViews();

}  // namespace Zel::Friend
