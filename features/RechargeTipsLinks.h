#pragma once

namespace Zel::Features {

// Connects the items feature's buy prompt to the recharge shop (two features of one rank that may not
// include each other both ways): the prompt's goods lookups, its purchase and the shop's goods updates.
void LinkRechargeTips();

}  // namespace Zel::Features
