#pragma once

namespace Zel::NewHand {

// Registers the function-open guides by class name: the guide engine adds them by the names its trigger
// table holds.
void RegisterFunctionOpenComponents();

}  // namespace Zel::NewHand
