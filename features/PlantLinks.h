#pragma once

namespace Zel::Features {

// Connects the farm to the recharge feature's granted-rewards pop-up and first-recharge offers (two features
// of one rank that may not include each other both ways).
void LinkPlant();

}  // namespace Zel::Features
