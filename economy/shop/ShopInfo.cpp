/*
 * Fills a shop from a server message and finds goods in it by index. SetData rebuilds goodsList
 * from scratch, so pointers returned earlier by FindGood dangle after it.
 */
#include "economy/shop/ShopInfo.h"

#include "economy/shop/ShopProxy.h"
#include "game/GameProxy.h"
#include "protocol/proto/shop.pb.h"

namespace Zel::Shop::Model {

void ShopInfo::refreshTime(uint32_t seconds) {
    _refreshTime = seconds;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a GameProxy the stamp is 0, not the time of an earlier call.
    _lastSTTS = game ? game->ServerTimeTicksSEC() : 0;
}

void ShopInfo::SetData(const Protocol::ClientShopInfo& info) {
    _shouldShowReminder = false;
    type = static_cast<EShopType>(info.shoptype());
    countDown = info.countdown();
    today = info.btoday();
    goodsBatch = info.goodsindex();
    refreshTime(info.refresh());
    goodsList.clear();
    const bool counts = ShopProxy::ShouldCheckReminder(info.shoptype());
    uint32_t position = 0;
    for (const auto& goods : info.goodslist()) {
        // Each good is given its place in the reply, counted from 0. The reference is used only
        // within this pass, since the next emplace_back may reallocate the list.
        GoodsInfo& good = goodsList.emplace_back(info.shoptype(), position++, goods);
        if (counts && good.remainCanBuyNum != 0 && !good.isRestricted)
            _shouldShowReminder = true;
    }
}

GoodsInfo* ShopInfo::FindGood(uint32_t goodIndex) {
    for (GoodsInfo& g : goodsList)
        if (g.goodIndex == goodIndex)
            return &g;
    return nullptr;
}

}  // namespace Zel::Shop::Model
