#pragma once

#include <memory>

#include "economy/recharge/RechargeShopGoodsInfo.h"

namespace Zel::Recharge::View {

// What a recharge-activity row shows: the recharge shop's own goods, shared, so counter updates reach it.
using ChargeActivityInfo = std::shared_ptr<Model::RechargeShopGoodsInfo>;

}  // namespace Zel::Recharge::View
