#pragma once

namespace Zel::FirstRecharge {

// Registers the first-recharge screens' components by class name.
void RegisterFirstRechargeComponents();

}  // namespace Zel::FirstRecharge
