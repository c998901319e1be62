#pragma once

#include <cstdint>

namespace Zel::Recharge::Model {

// The kinds of recharge goods; there is no kind 4.
enum class RechargeShopType : int32_t {
    Null = 0,
    Recharge = 1,  // money goods of the recharge list
    Item = 2,      // an item sold for game currency
    Gift = 3,      // a VIP gift, one row per VIP level
    Activity = 5,  // paid goods of the recharge activity
    RechargeActivity = 6,
};

}  // namespace Zel::Recharge::Model
