#include "economy/shop/ShopProxy.h"

#include <stdexcept>

#include "game/GameProxy.h"

namespace Zel::Shop::Model {

thread_local ShopProxy* ShopProxy::instance = nullptr;

void ShopProxy::Awake() {
    if (instance && instance != this)
        throw std::runtime_error("ShopProxy must be singleton");
    instance = this;
}

void ShopProxy::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ShopProxy::AddActivityDiscountData(EShopType type, uint32_t discount, uint32_t endTime) {
    if (!_activityDiscounts)
        _activityDiscounts.emplace();
    auto it = _activityDiscounts->find(type);
    if (it != _activityDiscounts->end())
        it->second.Refresh(discount, endTime);
    else
        _activityDiscounts->emplace(type, ActivityDiscountInfo(discount, endTime));
}

void ShopProxy::RemoveAllActivityDiscountData() {
    if (_activityDiscounts)
        _activityDiscounts->clear();
}

uint32_t ShopProxy::GetActivityDiscountData(EShopType type) const {
    if (!_activityDiscounts)
        return 0;
    auto it = _activityDiscounts->find(type);
    if (it == _activityDiscounts->end())
        return 0;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    return now - DiscountGraceSeconds < int64_t{it->second.EndTime()} ? it->second.Discount() : 0;
}

uint32_t ShopProxy::DiscountedPrice(EShopType type, uint32_t count) const {
    const uint32_t a = GetActivityDiscountData(type);
    if (a == 0)
        return count;
    return static_cast<uint32_t>(static_cast<float>(a) * static_cast<float>(count) / 10000.0f);
}

}  // namespace Zel::Shop::Model
