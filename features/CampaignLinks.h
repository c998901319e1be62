#pragma once

namespace Zel::Features {

// What the campaign asks of the features above it: the bags' limits before a sweep and the first-recharge
// offer after a lost stage.
void LinkCampaign();

}  // namespace Zel::Features
