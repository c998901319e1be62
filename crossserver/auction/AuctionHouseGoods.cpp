#include "crossserver/auction/AuctionHouseGoods.h"

#include <limits>

#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuildAuction::Model {

namespace {
// A price far beyond the currency's range saturates rather than wrapping to a cheap lot.
uint32_t Units(uint32_t units, uint32_t perUnit) {
    // The 64-bit product of two 32-bit values cannot overflow. With 100 per unit, 3 units give
    // 300, while 50,000,000 units would give 5,000,000,000 and are capped at 4,294,967,295.
    const uint64_t total = static_cast<uint64_t>(units) * perUnit;
    return total > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                        : static_cast<uint32_t>(total);
}
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}
}  // namespace

AuctionGoodsAttr::AuctionGoodsAttr(const Protocol::AuctionGoodsAttr& attr)
    : id(attr.id()), goods(attr.goods()), coust(attr.unit_price()) {
    basePrice = Units(attr.base_price(), coust.count);
    upPrice = Units(attr.up_price(), coust.count);
    fixPrice = Units(attr.fix_price(), coust.count);
}

AuctionGoodsStatus::AuctionGoodsStatus(const Protocol::AuctionGoodsStatus& status, bool isMine)
    : id(status.id()),
      currentPrice(status.current_price()),
      maxPriceCharId(status.current_owner()),
      isFinish(status.finished()),
      isBeExceeded(isMine && status.current_owner() != MyCharId()) {}

AuctionHouseGoods::AuctionHouseGoods(const Protocol::AuctionHouseGoods& goods)
    : auctionGoodsAttr(goods.attr()), myPrice(goods.my_price()), isMyGoods(goods.my_price() != 0) {
    // Assigned in the body because members initialise in declaration order, and isMyGoods comes
    // after auctionStatus.
    auctionStatus = AuctionGoodsStatus(goods.status(), isMyGoods);
}

void AuctionHouseGoods::RefreshAuctionStatus(const Protocol::AuctionGoodsStatus& status) {
    auctionStatus = AuctionGoodsStatus(status, isMyGoods);
}

void AuctionHouseGoods::AbandonBid() {
    myPrice = 0;
    // Must be cleared as well as the flag below, or the next RefreshAuctionStatus would mark the
    // lot as outbid again.
    isMyGoods = false;
    auctionStatus.isBeExceeded = false;
}

}  // namespace Zel::ServerGuildAuction::Model
