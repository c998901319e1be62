#pragma once

namespace Zel::NewHand {

// The tutorial variant's step classes, by the names its script gives them.
void RegisterTutorialComponents();

}  // namespace Zel::NewHand
