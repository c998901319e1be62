#pragma once

namespace Zel::Map {

// Registers the formation's layout components by class name (idempotent).
void RegisterFormationViews();

}  // namespace Zel::Map
