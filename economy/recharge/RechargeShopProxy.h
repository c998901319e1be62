#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/recharge/ReChargeShopInfo.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class ClientChargeShop;
class ClientChargeShopConf;
}  // namespace Zel::Protocol

namespace Zel::Recharge::Model {

// The recharge goods (configuration rows from the server and per-goods counters, in one table keyed by goods
// id and enumerated in the order goods were first added), the latest result of each currency purchase, and
// the flag whether a paid activity goods is on offer now. A singleton component of the start scene.
class RechargeShopProxy final : public Engine::Component {
    ZEL_COMPONENT(RechargeShopProxy)

public:
    using Goods = std::shared_ptr<RechargeShopGoodsInfo>;
    using ConfRows = google::protobuf::RepeatedPtrField<Protocol::ClientChargeShopConf>;
    using CounterRows = google::protobuf::RepeatedPtrField<Protocol::ClientChargeShop>;

    // The pay sign of the fund goods, sold in every edition.
    static constexpr uint32_t RechargeBuyFundPaySign = 9999;
    static constexpr const char* TREASURE_VIEW = "ui/treasure/treasure_view";

    static thread_local RechargeShopProxy* instance;
    static RechargeShopProxy* Instance() { return instance; }

    // --- queries
    Goods GetRechargeShopGoodsInfo(uint32_t shopId) const;
    std::shared_ptr<const ReChargeShopInfo> GetRechargeShopInfo(uint32_t shopId) const;
    std::vector<Goods> GetGoodsInfos(RechargeShopType type) const;
    // The configured month card of that kind for this edition's pay sign, or null.
    Goods GetCardByType(uint32_t cardType) const;
    // The configured item goods whose first content is that resource (count ignored), or null.
    Goods GetShopgoldenDataByGameResData(const Game::GameResData& res) const;
    // Price of the next buyCount pieces: unit price each plus the price steps from `already` on.
    static uint64_t GetCurrentPrice(const RechargeShopGoodsInfo& goods, uint32_t buyCount);
    // Sum of the steps at positions alreadyBuyCount .. alreadyBuyCount + buyCount - 1 of the refresh row.
    static uint64_t GetCurrentRefreshPrice(uint32_t refreshType, uint32_t alreadyBuyCount, uint32_t buyCount);
    // How many pieces the player can pay for now; 0 for goods without a price.
    static uint32_t GetMaxCount(const RechargeShopGoodsInfo& goods);
    // The VIP gifts' red dot: one gift up to the player's VIP level is left and affordable.
    bool CanBuyVipGift() const;
    // The goods has purchases left at the player's VIP level.
    bool CanBuyVipGift(uint32_t shopId) const;
    // The activity goods to list now (the end second included; sold-out goods stay).
    std::vector<Goods> GetChargeActivityList() const;
    bool CanOpenRechargeActivity() const { return canOpenRechargeActivity; }
    size_t Count() const { return m_goods.size(); }
    const tsl::ordered_map<uint32_t, Goods>& GoodsTable() const { return m_goods; }

    // --- updates
    void SetRechargeConf(const ConfRows& rows);
    void SetServerConf(const Protocol::ClientChargeShopConf& row);
    void AddRechargeShopGoodsInfos(const CounterRows& rows, bool isInit);
    void UpdateRechargeShopGoodsInfo(const CounterRows& rows);
    void AddRechargeShopInfo(const ReChargeShopInfo& info, const std::vector<Game::GameResData>& rewards);
    void RemoveChargeActivity(uint32_t shopId);
    void DailyRefresh();
    void RefreshRechargeShopGoods();
    // Recomputes the activity flag; raises changeRechargeActicity when it changed.
    void RefreshCanOpenRechargeActivity();

    // --- change delegates
    Engine::Event<const ReChargeShopInfo&> updateRechargeShopHandler;
    Engine::Event<const ReChargeShopInfo&> addRechargeShopHandler;
    Engine::Event<const Goods&> updateRechargeShopGoodsInfoHandler;
    Engine::Event<const Goods&> removeRechargeShopGoodsInfoHandler;
    Engine::Event<> changeRechargeActicity;
    Engine::Event<> refreshRechargeGoodsHandler;
    Engine::Event<> DailyRefreshHandler;
    // Raised by the activities model when a card was bought.
    Engine::Event<> refreshRechargeShopListWhenBoughtCardHandler;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static int32_t VipLevel();
    static uint32_t PaySign();
    static int64_t ServerSeconds();
    bool IsActivityOnOffer(const RechargeShopGoodsInfo& goods, bool endIncluded) const;
    void ReminderChanged() const;
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

    tsl::ordered_map<uint32_t, Goods> m_goods;
    tsl::ordered_map<uint32_t, std::shared_ptr<const ReChargeShopInfo>> m_shopInfos;
    bool canOpenRechargeActivity = false;
    bool m_hookedBaseRes = false;
};

}  // namespace Zel::Recharge::Model
