#pragma once

namespace Engine {

// Registers every widget class of the toolkit in the ComponentRegistry, so that layouts can name them.
// Idempotent; layouts call it themselves.
void RegisterUIComponents();

}  // namespace Engine
