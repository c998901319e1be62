#pragma once

namespace Zel::Uncharted {

// The uncharted floors' controller as the scripts read it (the chapter, stars and the bought buffs' bonus),
// added to every interpreter created afterwards. Called at start-up with the features' registrations.
void RegisterUnchartedScriptTypes();

}  // namespace Zel::Uncharted
