/*
 * Lets the buy prompt look up, buy and follow recharge goods through RechargeGoodsSeam. View turns
 * a shop record into the prompt's own struct, while the relay turns the shop's events into a
 * single update event carrying a shop id. The relay is connected on a lookup by resource, not at
 * linking, since it needs the shop model to exist.
 */
#include "features/RechargeTipsLinks.h"

#include "economy/recharge/ReChargeShopInfo.h"
#include "economy/recharge/RechargeShopController.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/tips/RechargeGoodsSeam.h"

namespace Zel::Features {

using Recharge::Model::RechargeShopGoodsInfo;
using Recharge::Model::RechargeShopProxy;
using Tips::View::RechargeGoods;
using Tips::View::RechargeGoodsSeam;

namespace {

// Null records and records without goods give no result, which also keeps the front() call below
// valid. The result is a snapshot; after an update the prompt has to look the good up again.
std::optional<RechargeGoods> View(const std::shared_ptr<RechargeShopGoodsInfo>& goods) {
    if (!goods || goods->goods.empty())
        return std::nullopt;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The VIP level serves as the index into the purchase limits. Without the game model it falls
    // back to 0.
    const auto vip = static_cast<int32_t>(game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0);
    RechargeGoods out;
    // A good the server has only configured so far carries its id as the goods id.
    out.shopId = goods->shopId != 0 ? goods->shopId : goods->goodsId;
    out.goods = goods->goods.front();
    out.basePrice = goods->basePrice;
    out.already = goods->already;
    out.limit = goods->GetTimesLimitByIndex(vip);
    out.price = RechargeShopProxy::GetCurrentPrice(*goods, 1);
    return out;
}

// The shop's updates of one good, handed on by shop id.
struct GoodsRelay {
    void OnGoods(const std::shared_ptr<RechargeShopGoodsInfo>& goods) {
        if (goods)
            RechargeGoodsSeam::goodsUpdated().Invoke(goods->shopId);
    }
    // A buy reply (stored as a shop result) changes the good's counters too.
    void OnShop(const Recharge::Model::ReChargeShopInfo& info) {
        RechargeGoodsSeam::goodsUpdated().Invoke(info.shopId());
    }
};
// The shop's events hold this object's address. Each thread has its own relay, so the Contains
// test below sees the registration of the calling thread.
thread_local GoodsRelay relay;

// Can be called before each lookup. The three handlers are added together, so finding the first
// one stands for all three and prevents duplicate updates. Without the shop model nothing is
// remembered, and the next call tries again.
void Relay() {
    RechargeShopProxy* shop = RechargeShopProxy::Instance();
    if (!shop || shop->updateRechargeShopGoodsInfoHandler.Contains(&relay, &GoodsRelay::OnGoods))
        return;
    shop->updateRechargeShopGoodsInfoHandler.Add(&relay, &GoodsRelay::OnGoods);
    shop->addRechargeShopHandler.Add(&relay, &GoodsRelay::OnShop);
    shop->updateRechargeShopHandler.Add(&relay, &GoodsRelay::OnShop);
}

}  // namespace

void LinkRechargeTips() {
    RechargeGoodsSeam::findByRes = [](const Game::GameResData& res) -> std::optional<RechargeGoods> {
        // Connecting comes before the lookup, so a good found here already has its updates
        // relayed. findByShop does not connect.
        Relay();
        const RechargeShopProxy* shop = RechargeShopProxy::Instance();
        return shop ? View(shop->GetShopgoldenDataByGameResData(res)) : std::nullopt;
    };
    RechargeGoodsSeam::findByShop = [](uint32_t shopId) -> std::optional<RechargeGoods> {
        const RechargeShopProxy* shop = RechargeShopProxy::Instance();
        return shop ? View(shop->GetRechargeShopGoodsInfo(shopId)) : std::nullopt;
    };
    // Sends the purchase and returns nothing to the prompt. A missing controller is logged, as the
    // prompt would otherwise see no reaction at all.
    RechargeGoodsSeam::buy = [](uint32_t shopId, uint32_t count) {
        if (auto* controller = Recharge::Controller::RechargeShopController::Instance())
            controller->BuyRechargeShopGoods(shopId, count);
        else
            GameBase::MDebug::LogError("buy prompt: no recharge shop controller");
    };
}

}  // namespace Zel::Features
