#pragma once

namespace Zel::NewHand {

// The function-open guides' classes, by name for the guide's trigger table.
void RegisterFunctionOpenComponents();

}  // namespace Zel::NewHand
