#pragma once

namespace Zel::NewHand {

// The function-open guides' classes, by the names the guide's trigger table gives.
void RegisterFunctionOpenComponents();

}  // namespace Zel::NewHand
