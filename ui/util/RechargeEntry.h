#pragma once

#include <cstdint>
#include <functional>

#include "framework/Hook.h"

namespace Zel::UI {

// The way every recharge button and prompt reaches the recharge shop itself, opened by its layout path. It
// never shows the first-recharge offers: only the Recharge function window
// (`GameProxy::OpenFunctionWindow` of `FunctionType::Recharge`) shows them first.
class RechargeEntry {
public:
    static constexpr const char* RECHARGE_SHOP_VIEW = "ui/recharge_shop/recharge_shop_view";
    // Leaves the shop on the tab it starts with.
    static constexpr int32_t DefaultTab = -1;

    // Whether the recharge function is tested first, and whether a closed one shows its not-open tips.
    enum class ECheck { None, Quiet, WithTips };

    // Opens the shop once `check` passes; any tab but `DefaultTab` is switched on, also in a shop already
    // open.
    static void OpenRechargeShop(int32_t tab, ECheck check);

    // How the shop turns to a tab; the recharge feature installs it. Without it the shop opens on its default
    // tab and the tab asked for is logged.
    ZEL_HOOK static thread_local std::function<void(int32_t tab)> openShopOnTab;
};

}  // namespace Zel::UI
