#pragma once

namespace Zel::Login {

// The game core's types the scripts read (the global settings and the core enumerations), added to every
// interpreter created afterwards. Called at start-up with the framework hooks.
void RegisterCoreScriptTypes();

}  // namespace Zel::Login
