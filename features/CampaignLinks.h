#pragma once

namespace Zel::Features {

// What the campaign asks of the features above it: the bags' limits before a sweep, the first-recharge
// offer after a lost stage, the treasure alert with its stamina-bun tick, the use of stamina buns, the main
// task before a fight and the item gains the formation screen follows.
void LinkCampaign();
// Takes the links back (tests).
void UnlinkCampaign();

}  // namespace Zel::Features
