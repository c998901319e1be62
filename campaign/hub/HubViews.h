#pragma once

namespace Zel::MapNew {

// Registers the battle-mode hub's layout components by class name (idempotent).
void RegisterHubViews();

}  // namespace Zel::MapNew
