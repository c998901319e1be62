#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/shop/EShopType.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopData.h"

namespace Zel::Protocol {
class ClientShopInfo;
}

namespace Zel::Shop::Model {

// One shop as the server sent it, with its configuration row and its goods in the reply's order.
class ShopInfo {
public:
    explicit ShopInfo(std::shared_ptr<const ShopData> row) : data(std::move(row)) {}

    void SetData(const Protocol::ClientShopInfo& info);
    uint32_t refreshTime() const { return _refreshTime; }
    // Stamps the server second it was set at.
    void refreshTime(uint32_t seconds);
    int64_t lastSTTS() const { return _lastSTTS; }
    bool ShowReminder() const { return _shouldShowReminder; }
    void SetReminder(bool value) { _shouldShowReminder = value; }
    bool IsAutoRefreshTimes() const { return data && data->AutoRefreshCD > 0; }
    GoodsInfo* FindGood(uint32_t goodIndex);

    std::shared_ptr<const ShopData> data;
    EShopType type = EShopType::Null;
    std::vector<GoodsInfo> goodsList;
    uint32_t countDown = 0;
    bool today = false;
    uint32_t goodsBatch = 0;

private:
    uint32_t _refreshTime = 0;
    int64_t _lastSTTS = 0;
    bool _shouldShowReminder = false;
};

}  // namespace Zel::Shop::Model
