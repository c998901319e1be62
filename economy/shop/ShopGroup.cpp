/*
 * Recomputes red dots from the goods upward: goods light their shop, shops light the group, and
 * the outcome goes out through the controller's events and the reminder feed. The feed comes last
 * because its provider reads _showReminder back.
 */
#include "economy/shop/ShopGroup.h"

#include "economy/shop/ShopController.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Shop::Model {

void ShopGroup::UpdateReminderStat() {
    _showReminder = false;
    Controller::ShopController* controller = Controller::ShopController::Instance();
    const auto func = static_cast<uint32_t>(_groupType);
    for (const auto& shop : _shops) {
        if (!shop)
            continue;
        shop->SetReminder(false);
        bool dot = false;
        for (GoodsInfo& good : shop->goodsList) {
            // The loop does not stop at the first hit, so UpdateRestrict still reaches the goods
            // after it.
            good.UpdateRestrict();
            if (!good.sale && good.ShouldCheckReminder())
                dot = true;
        }
        shop->SetReminder(dot);
        if (controller)
            controller->refreshShopReminder.Invoke(func);
        _showReminder = _showReminder || dot;
    }
    // The extra checker can only put out a lit dot; it is not asked when no shop has one.
    if (additionalReminderChecker && _showReminder)
        _showReminder = additionalReminderChecker();
    if (_groupType == Game::FunctionType::ArenaShop && controller)
        controller->ArenaReminder(_showReminder);
    if (controller)
        controller->refreshShopsInFuncReminder.Invoke(func, _showReminder);
    // Screens of the features beside the shop read the group's dot through the feed.
    UI::ReminderFeed::Get().Changed(UI::Reminder::ShopProxy::CheckReminder(func));
}

}  // namespace Zel::Shop::Model
