// The auction's replies: the goods with the member count, refusals that change nothing, a bid reply without a
// status, the server's updates in order, and an abandoned bid returned.
#include <gtest/gtest.h>

#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;

// The unit price counts 1, so the prices stay as written: base 10, step 2, fixed price 100. A
// current price and owner of 0 stand for a lot without a bid, and a nonzero `mine` makes the lot
// one of my lots.
P::AuctionHouseGoods Lot(uint32_t id, uint32_t current, uint64_t owner, uint32_t mine) {
    P::AuctionHouseGoods g;
    auto* a = g.mutable_attr();
    a->set_id(id);
    auto* u = a->mutable_unit_price();
    u->set_sourcetype(1);
    u->set_sourceid(104);
    u->set_sourcenum(1);
    a->set_base_price(10);
    a->set_up_price(2);
    a->set_fix_price(100);
    auto* goods = a->mutable_goods();
    goods->set_sourcetype(2);
    goods->set_sourceid(5001);
    goods->set_sourcenum(1);
    auto* s = g.mutable_status();
    s->set_id(id);
    s->set_current_price(current);
    s->set_current_owner(owner);
    s->set_finished(false);
    g.set_my_price(mine);
    return g;
}

TEST(ServerGuildAuctionController, GoodsRepliesFillTheListsAndRefusalsChangeNothing) {
    CrossServerWorld w;
    // A lot without a bid adds this part of its base price to the dividend pool, here 10 x 0.5 =
    // 5.
    w.Settings().basePercent3 = 0.5f;
    P::Lobby2Client_GetAuctionGoods_Ret goods;
    goods.set_ret(0);
    *goods.add_goods_list() = Lot(1, 0, 0, 0);
    *goods.add_goods_list() = Lot(2, 40, CrossServerWorld::Me, 40);
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET, goods);
    EXPECT_EQ(w.auction->allAuctionsGoodsList.size(), 2u);
    EXPECT_EQ(w.auction->guildMemberNum, 0u) << "no member count given";
    // The pool already holds 45, but a member count of 0 yields a share of 0 instead of a division
    // by zero.
    EXPECT_EQ(w.auction->GetFengHong(), 0u);
    goods.set_cg_char_num(3);
    // The same two lots arrive again. The list still holds two at the end, so a goods reply
    // replaces it and does not append.
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET, goods);
    EXPECT_EQ(w.auction->guildMemberNum, 3u);
    EXPECT_EQ(w.auction->GetFengHong(), 15u);  // (5 + 40) / 3
    P::Lobby2Client_GetAuctionGoods_Ret refused;
    refused.set_ret(19384038);
    // The refusal carries no goods. Treating it as a normal reply would empty the list.
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET, refused);
    EXPECT_EQ(w.auction->allAuctionsGoodsList.size(), 2u);
    // The reply's code is also the id of the word shown to the player.
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19384038));
    // A bid reply without a status changes nothing.
    int pools = 0;
    w.auction->ReFreshFenHongPointHandle.Add(&pools, [&] { ++pools; });
    P::Lobby2Client_Bid_Ret bid;
    bid.set_ret(0);
    // An unset status would read as lot 0 at price 0, so the reply must be checked for having one
    // before it is applied.
    w.Deliver(P::LOBBY2CLIENT_BID_RET, bid);
    EXPECT_EQ(pools, 0);
    // Updates apply in order, each recomputing the pool; unknown lots only recompute it.
    P::Lobby2Client_AuctionUpdate_Ntf update;
    update.set_type(0);
    // Two prices for lot 1 show that the later one wins, and lot 9 is not in the list.
    for (auto [id, price] : {std::pair{1u, 20u}, std::pair{1u, 30u}, std::pair{9u, 99u}}) {
        auto* s = update.add_status_list();
        s->set_id(id);
        s->set_current_price(price);
        s->set_current_owner(5);
        s->set_finished(false);
    }
    w.Deliver(P::LOBBY2CLIENT_AUCTION_UPDATE_NTF, update);
    EXPECT_EQ(pools, 3);
    EXPECT_EQ(w.auction->allAuctionsGoodsList[0]->auctionStatus.currentPrice, 30u);
    // Lot 1 at 30 plus lot 2 at 40. The 99 of the unknown lot is not counted.
    EXPECT_DOUBLE_EQ(w.auction->fenHongPoint, 70.0);
}

TEST(ServerGuildAuctionController, AnAbandonedBidIsShownReturnedAndClearedFromMyLot) {
    CrossServerWorld w;
    P::Lobby2Client_GetAuctionGoods_Ret goods;
    goods.set_ret(0);
    *goods.add_goods_list() = Lot(2, 40, 5, 30);
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET, goods);
    auto lot = w.auction->allAuctionsGoodsList[0];
    ASSERT_TRUE(lot->isMyGoods);
    EXPECT_TRUE(lot->auctionStatus.isBeExceeded);
    // No chooser has set the type in this test. The abandon request below carries it as 0.
    w.auction->auctionType = Zel::ServerGuildAuction::Model::AuctionType::GuildAuction;
    w.auction->Abandon(lot);
    auto asked = w.Sent<P::Client2Lobby_AbandonBid_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->type(), 0u);
    EXPECT_EQ(asked[0]->id(), 2u);
    int abandoned = 0;
    // Registered after the request, so the count covers the reply alone.
    w.auction->AbandonBidtHandle.Add(&abandoned, [&] { ++abandoned; });
    P::Lobby2Client_AbandonBid_Ret back;
    back.set_ret(0);
    back.set_type(0);
    back.set_id(2);
    auto* s = back.mutable_sources();
    s->set_sourcetype(1);
    s->set_sourceid(104);
    s->set_sourcenum(30);
    w.Deliver(P::LOBBY2CLIENT_ABANDON_BID_RET, back);
    EXPECT_EQ(abandoned, 1);
    // The same lot object is changed by the reply. All three marks of my bid must go together, or
    // the lot would still pass for an outbid lot of mine.
    EXPECT_FALSE(lot->isMyGoods);
    EXPECT_EQ(lot->myPrice, 0u);
    EXPECT_FALSE(lot->auctionStatus.isBeExceeded);
}

}  // namespace
