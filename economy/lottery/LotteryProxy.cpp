#include "economy/lottery/LotteryProxy.h"

#include <stdexcept>

#include "game/GameProxy.h"

namespace Zel::Lottery::Model {

thread_local LotteryProxy* LotteryProxy::instance = nullptr;

void LotteryProxy::Awake() {
    if (instance && instance != this)
        throw std::runtime_error("LotteryProxy must be singleton");
    instance = this;
}

void LotteryProxy::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void LotteryProxy::AddActivityDiscountData(uint32_t type, uint32_t discount, uint32_t endTime) {
    if (!_activityDiscounts)
        _activityDiscounts.emplace();
    const auto key = static_cast<uint8_t>(type & 0xFF);
    auto it = _activityDiscounts->find(key);
    if (it != _activityDiscounts->end())
        it->second.Refresh(discount, endTime);
    else
        _activityDiscounts->emplace(key, ActivityDiscountInfo(discount, endTime));
}

void LotteryProxy::RemoveAllActivityDiscountData() {
    if (_activityDiscounts)
        _activityDiscounts->clear();
}

uint32_t LotteryProxy::GetActivityDiscountData(uint32_t type) const {
    if (!_activityDiscounts)
        return 0;
    auto it = _activityDiscounts->find(static_cast<uint8_t>(type & 0xFF));
    if (it == _activityDiscounts->end())
        return 0;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    return now - DiscountGraceSeconds < int64_t{it->second.EndTime()} ? it->second.Discount() : 0;
}

uint32_t LotteryProxy::DiscountedCost(uint32_t type, uint32_t count) const {
    const uint32_t d = GetActivityDiscountData(type);
    return d == 0 ? count : static_cast<uint32_t>(uint64_t{d} * count / 10000);
}

}  // namespace Zel::Lottery::Model
