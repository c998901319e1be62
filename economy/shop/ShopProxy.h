#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "economy/shop/ActivityDiscountTable.h"
#include "economy/shop/EShopType.h"
#include "economy/shop/ShopGroup.h"
#include "economy/shop/ShopInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "game/ERefershType.h"
#include "game/FunctionType.h"

namespace Zel::Shop::Model {

// The shop model: every in-game shop the server sent (not the recharge shop) with its goods, the shop groups
// behind the shop buttons, the activity discounts by shop type, the goods the player marked and the red dots.
class ShopProxy final : public Engine::Component {
    ZEL_COMPONENT(ShopProxy)

public:
    using ActivityDiscountInfo = Model::ActivityDiscountInfo;
    using ShopPtr = std::shared_ptr<ShopInfo>;

    static constexpr int64_t DiscountGraceSeconds = ActivityDiscountTable<EShopType>::DiscountGraceSeconds;
    // The groups built for the shop buttons, in the order the all-shops dot reads them.
    static constexpr uint32_t GroupOrder[] = {37, 26, 41, 55, 93, 44, 103, 104, 108, 110, 141, 144, 154};

    static thread_local ShopProxy* instance;
    static ShopProxy* Instance() { return instance; }

    // --- shops
    ShopPtr GetShop(uint32_t id) const;
    void AddShop(ShopPtr shop);
    void RemoveShop(uint32_t id);
    const tsl::ordered_map<uint32_t, ShopPtr>& Shops() const { return _shopDic; }
    // The shops of a function's group (entries may be null). A function without a group has no shops
    // (logged).
    std::vector<ShopPtr> GetShopInfosByFunc(Game::FunctionType type) const;
    ShopGroup* GetShopGroup(Game::FunctionType type);
    void InitShopGroups();
    void InitActivityShop(ShopPtr shop) { _activityShopInfo = std::move(shop); }
    const ShopPtr& ActivityShop() const { return _activityShopInfo; }
    GoodsInfo* GetActivityShopGoodsInfo(uint32_t goodsID) const;
    GoodsInfo* GetActivityShopGoodsInfoByIndex(uint32_t goodIndex) const;
    GoodsInfo* GetGoodsInfoByShopIdAndGoodsIndex(uint32_t shopID, uint32_t goodIndex) const;

    static Game::FunctionType GetFuncTypeByShopType(uint32_t shopType);
    static Game::ERefershType GetRefreshType(uint32_t shopType);
    static bool ShouldCheckReminder(uint32_t shopType);

    // --- refreshes of the controller's current shop
    struct LeftRefresh {
        bool isFree = false;
        int64_t remainFree = 0;
        int64_t totalFree = 0;
        // Paid refreshes left today; never below 0.
        int64_t left = 0;
    };
    LeftRefresh ReadLeftRefreshCount() const;
    int64_t GetLeftRefreshCount() const { return ReadLeftRefreshCount().left; }
    // The same for any shop.
    static LeftRefresh ReadLeftRefreshCount(const ShopInfo* shop);
    bool IsShopAllowAutoRefresh() const;
    static bool IsShopAllowManuallyRefresh(const ShopData& data) { return data.moneyType > 0; }

    // --- red dots
    void RefreshShopReminderStat(Game::FunctionType type);
    void CheckMainShopReminderStat();
    bool CheckReminder(Game::FunctionType type) const;
    bool AllShopReminder() const { return _allShopReminder; }

    // --- activity discounts
    void AddActivityDiscountData(EShopType type, uint32_t discount, uint32_t endTime);
    void RemoveAllActivityDiscountData();
    // The discount in force for the shop type, 0 when none; it still counts for a minute after its end.
    uint32_t GetActivityDiscountData(EShopType type) const;
    // A price count of a good of that shop type with the activity discount applied (single precision,
    // truncated, as the shop shows it); the count itself without a discount.
    uint32_t DiscountedPrice(EShopType type, uint32_t count) const;

    // --- marked goods
    const std::vector<uint32_t>& MarkShopIDList() const { return _markShopIDList; }
    void IntMarkShopList(const std::vector<uint32_t>& list);
    void AddMarkShop(uint32_t id);
    void RemoveMarkShop(uint32_t id);
    Engine::Event<const std::vector<uint32_t>&> refreshMarkShopIDAction;

    // --- watched adverts: how many times the player watched a video advert for each shop kind, as the
    // server last counted them (0 for a kind it has not named)
    uint32_t GetAdTimes(uint32_t shopType) const;
    void SetAdTimes(uint32_t shopType, uint32_t times) { _adTimes[shopType] = times; }

    int32_t ChosenDefaultTab() const { return chosenDefaultTab; }
    void ChosenDefaultTab(int32_t value) { chosenDefaultTab = value; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildGroup(Game::FunctionType type);

    std::map<uint32_t, uint32_t> _adTimes;

    tsl::ordered_map<uint32_t, ShopPtr> _shopDic;
    ShopPtr _activityShopInfo;
    std::map<Game::FunctionType, ShopGroup> _shopGroups;
    ActivityDiscountTable<EShopType> _activityDiscounts;
    std::vector<uint32_t> _markShopIDList;
    int32_t chosenDefaultTab = 0;
    bool _allShopReminder = false;
    bool m_provided = false;
};

}  // namespace Zel::Shop::Model
