#pragma once

namespace Zel::Home {

// The home town's records the scripts read (HomePlayerInfo, NpcData), added to every interpreter created
// afterwards. Called at start-up with the features' registrations.
void RegisterHomeScriptTypes();

}  // namespace Zel::Home
