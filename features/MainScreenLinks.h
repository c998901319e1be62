#pragma once

namespace Zel::Features {

// Connects the main screen to the features above it that it asks at its start: the returning-player
// event's once-per-login window, the guild's member list, the arena's state and the recruitment preview.
void LinkMainScreen();

}  // namespace Zel::Features
