#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "economy/shop/EShopType.h"
#include "engine/Component.h"

namespace Zel::Shop::Model {

// The shop model. So far it keeps the activity discounts of the shop types and the prices they change; the
// shops and goods themselves come later.
class ShopProxy final : public Engine::Component {
    ZEL_COMPONENT(ShopProxy)

public:
    class ActivityDiscountInfo {
    public:
        ActivityDiscountInfo(uint32_t discount, uint32_t endTime) : _discount(discount), _endTime(endTime) {}
        uint32_t Discount() const { return _discount; }
        uint32_t EndTime() const { return _endTime; }
        void Refresh(uint32_t discount, uint32_t endTime) {
            _discount = discount;
            _endTime = endTime;
        }

    private:
        uint32_t _discount;
        uint32_t _endTime;
    };

    static constexpr int64_t DiscountGraceSeconds = 60;

    static thread_local ShopProxy* instance;
    static ShopProxy* Instance() { return instance; }

    void AddActivityDiscountData(EShopType type, uint32_t discount, uint32_t endTime);
    void RemoveAllActivityDiscountData();
    // The discount in force for the shop type, 0 when none; it still counts for a minute after its end.
    uint32_t GetActivityDiscountData(EShopType type) const;
    // A price count of a good of that shop type with the activity discount applied (single precision,
    // truncated, as the shop shows it); the count itself without a discount.
    uint32_t DiscountedPrice(EShopType type, uint32_t count) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<std::map<EShopType, ActivityDiscountInfo>> _activityDiscounts;
};

}  // namespace Zel::Shop::Model
