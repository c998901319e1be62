#pragma once

namespace Zel::Login {

// Hands the framework what it asks of the game (GameBase::FrameworkHooks and the scripts' GameProxy): the
// restart, the dialogs, the reconnect flag, the VIP flag and the tables' number reader. Called once at
// start-up, before the first frame; calling it again installs the same hooks.
void InstallFrameworkHooks();

}  // namespace Zel::Login
