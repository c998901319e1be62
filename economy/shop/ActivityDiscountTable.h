#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace Zel::Shop::Model {

// A price factor in 1/10000 until its end, in server seconds.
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

// The activity discounts of one kind of price (shop types, draw kinds), as the activity list hands them out:
// created on the first one, refreshed in place, emptied whole when the list is replaced. A discount counts
// until a minute after its end; an expired entry is kept until the next emptying.
template <class Key>
class ActivityDiscountTable {
public:
    static constexpr int64_t DiscountGraceSeconds = 60;

    void Add(Key key, uint32_t discount, uint32_t endTime) {
        if (!_discounts)
            _discounts.emplace();
        auto it = _discounts->find(key);
        if (it != _discounts->end())
            it->second.Refresh(discount, endTime);
        else
            _discounts->emplace(key, ActivityDiscountInfo(discount, endTime));
    }
    void RemoveAll() {
        if (_discounts)
            _discounts->clear();
    }
    // The factor in force at server second `now`; 0 when none.
    uint32_t Get(Key key, int64_t now) const {
        if (!_discounts)
            return 0;
        auto it = _discounts->find(key);
        if (it == _discounts->end())
            return 0;
        return now - DiscountGraceSeconds < int64_t{it->second.EndTime()} ? it->second.Discount() : 0;
    }
    const ActivityDiscountInfo* Find(Key key) const {
        if (!_discounts)
            return nullptr;
        auto it = _discounts->find(key);
        return it == _discounts->end() ? nullptr : &it->second;
    }

private:
    std::optional<std::map<Key, ActivityDiscountInfo>> _discounts;
};

}  // namespace Zel::Shop::Model
