#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/shop/ShopInfo.h"
#include "game/FunctionType.h"

namespace Zel::Shop::Model {

// The shops behind one shop button (a function type), in their fixed order; a shop the server did not send
// is an empty entry.
class ShopGroup {
public:
    explicit ShopGroup(Game::FunctionType type) : _groupType(type) {}

    Game::FunctionType GroupType() const { return _groupType; }
    std::vector<std::shared_ptr<ShopInfo>>& Shops() { return _shops; }
    const std::vector<std::shared_ptr<ShopInfo>>& Shops() const { return _shops; }
    bool ShowReminder() const { return _showReminder; }
    // Recomputes the shops' and the group's red dots and tells the controller.
    void UpdateReminderStat();

    std::function<bool()> additionalReminderChecker;

private:
    Game::FunctionType _groupType;
    std::vector<std::shared_ptr<ShopInfo>> _shops;
    bool _showReminder = false;
};

}  // namespace Zel::Shop::Model
