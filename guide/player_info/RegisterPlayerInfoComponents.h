#pragma once

namespace Zel::PlayerInfoMsg {

// Registers the profile, rename and related windows by class name.
void RegisterPlayerInfoComponents();

}  // namespace Zel::PlayerInfoMsg
