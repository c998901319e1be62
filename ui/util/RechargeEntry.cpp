/*
 * Opens the recharge shop after an optional check that the function is open, either through the
 * installed tab hook or directly by its layout path.
 */
#include "ui/util/RechargeEntry.h"

#include <string>

#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

thread_local std::function<void(int32_t)> RechargeEntry::openShopOnTab;

void RechargeEntry::OpenRechargeShop(int32_t tab, ECheck check) {
    if (check != ECheck::None) {
        Game::GameProxy* game = Game::GameProxy::Instance();
        if (!game || !game->FunctionIsOpen(Game::FunctionType::Recharge, check == ECheck::WithTips))
            return;
    }
    if (tab != DefaultTab) {
        // The hook takes over the whole opening, so the plain Open below is skipped; without a
        // hook, control falls through to it.
        if (openShopOnTab)
            return openShopOnTab(tab);
        GameBase::MDebug::LogWarning("recharge shop asked for on tab " + std::to_string(tab) +
                                     " without the recharge feature; it opens on its default tab");
    }
    if (UIMgr* ui = UIMgr::Instance())
        ui->Open(RECHARGE_SHOP_VIEW);
}

}  // namespace Zel::UI
