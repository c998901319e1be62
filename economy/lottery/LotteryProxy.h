#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/Component.h"

namespace Zel::Lottery::Model {

// Draw discount kinds, as the discount activity names them.
enum class ELotteryDiscountType : uint32_t {
    EasyLottery = 100,
    HeroLottery = 101,
    AstrologyLottery = 102,
    GhostLottery = 103,
};

// The recruitment model. So far it keeps the activity discounts on draws; the draws themselves come later.
class LotteryProxy final : public Engine::Component {
    ZEL_COMPONENT(LotteryProxy)

public:
    // A draw discount: a price factor in 1/10000 until its end, in server seconds.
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

    static thread_local LotteryProxy* instance;
    static LotteryProxy* Instance() { return instance; }

    void AddActivityDiscountData(uint32_t type, uint32_t discount, uint32_t endTime);
    void RemoveAllActivityDiscountData();
    // The discount in force, 0 when none; it still counts for a minute after its end.
    uint32_t GetActivityDiscountData(uint32_t type) const;
    // A draw cost after the activity discount of its kind: discount x count / 10000, truncated.
    uint32_t DiscountedCost(uint32_t type, uint32_t count) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Keyed by the low byte of the kind; created on the first add.
    std::optional<std::map<uint8_t, ActivityDiscountInfo>> _activityDiscounts;
};

}  // namespace Zel::Lottery::Model
