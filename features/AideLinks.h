#pragma once

namespace Zel::Features {

// Connects the advice's tests to the crusade's resets and the official rank's reminder (features of one rank
// that may not include each other both ways).
void LinkAide();

}  // namespace Zel::Features
