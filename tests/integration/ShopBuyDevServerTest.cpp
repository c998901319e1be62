// The dev server's recharge-shop goods for gold: configured at login, bought within the VIP limit.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "devserver/features/RechargeFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ItemsFeature;

// Sells one good for gold through ItemsFeature and checks the reply, the account and the messages
// sent. SetUp configures the shop and gives the account its gold, VIP level and starting items.
// Buy sends a request straight to the feature and returns the decoded reply, while the inherited
// FeatureReplies gathers the frames. The feature counts purchases between calls, so the order of
// the buys within a test matters. The last test passes a request on to RechargeFeature when
// ItemsFeature declines it.
struct ShopBuy : ::testing::Test, ZelTest::FeatureReplies {
    ItemsFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // The limit is a list by VIP level, counted from zero: in "1;2" the account's VIP 1 picks
        // the second entry, two purchases.
        feature.Configure(nlohmann::json::parse(R"({"items": {
            "shop": [{"shopId": 9, "goods": [2, 121000060, 1], "gold": 200, "limit": "1;2"}]}})"));
        account.accountId = 3;
        account.character.gold = 1000;
        account.character.vipLevel = 1;
        account.character.items = {{121000060, 2}};
    }
    std::optional<P::LOBBY2CLIENT_ShopBuyGoods_Ret> Buy(uint32_t shopId, uint32_t number) {
        P::CLIENT2LOBBY_ShopBuyGoods_Req req;
        req.set_shopid(shopId);
        req.set_number(number);
        std::string body;
        P::Encode(req, &body);
        // Earlier frames are dropped so that Last cannot return the reply to a previous purchase.
        frames.clear();
        EXPECT_TRUE(feature.OnRequest(account, {P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, body}, Sink()));
        return Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET);
    }
};

TEST_F(ShopBuy, TheLoginConfiguresTheGoodsForTheRechargeShop) {
    feature.AddToLoginBundle(account, Sink());
    const auto global = Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF);
    ASSERT_TRUE(global);
    ASSERT_EQ(global->shop_size(), 1);
    EXPECT_EQ(global->shop(0).goodsid(), 9u);
    EXPECT_EQ(global->shop(0).shoptype(), 2u);
    EXPECT_EQ(global->shop(0).buy(0).sourceid(), 121000060u);
    EXPECT_EQ(global->shop(0).cost().sourcenum(), 200u);
    EXPECT_EQ(global->shop(0).limitnumber(), "1;2");
}

TEST_F(ShopBuy, ABuyGrantsTheGoodsTakesTheGoldAndCountsUpToTheVipLimit) {
    // One purchase takes 200 of the 1000 gold and raises the 2 items held to 3.
    auto ret = Buy(9, 1);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->chargeshop_size(), 1);
    EXPECT_EQ(ret->chargeshop(0).already(), 1u);
    EXPECT_EQ(account.character.gold, 800u);
    EXPECT_EQ(account.character.items.at(121000060), 3u);
    const auto things = Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(things);
    // The message gives the total now held, not the single piece bought.
    EXPECT_EQ(things->items(0).totalnum(), 3u);
    ASSERT_TRUE(Buy(9, 1));
    // VIP 1 allows two: the third is refused and nothing changes.
    ret = Buy(9, 1);
    ASSERT_TRUE(ret);
    // The 600 gold left would pay for a third, so the limit alone is the reason for this refusal.
    EXPECT_EQ(ret->ret(), ItemsFeature::kShopLimit);
    EXPECT_EQ(account.character.gold, 600u);
    EXPECT_EQ(account.character.items.at(121000060), 4u);
}

TEST_F(ShopBuy, TooLittleGoldIsRefusedWithoutChange) {
    // 150 is below the price of 200, and nothing has been bought yet, so the VIP limit plays no
    // part.
    account.character.gold = 150;
    auto ret = Buy(9, 1);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), ItemsFeature::kShopNoGold);
    EXPECT_EQ(account.character.gold, 150u);
    EXPECT_EQ(account.character.items.at(121000060), 2u);
}

// The recharge shop answers the same request: a goods this shop does not sell is left to it, which refuses a
// goods that neither sells.
TEST_F(ShopBuy, AGoodsNotSoldHereIsLeftToTheRechargeShop) {
    Zel::DevServer::RechargeFeature recharge;
    recharge.Configure(nlohmann::json::parse(R"({"recharge": {"goods": [
        {"id": 3101, "type": 2, "price": [1, 104, 30], "gives": [[2, 5001, 1]]}]}})"));
    // Enough for good 3101 at 30 diamonds. Good 77 is in neither shop's data.
    account.character.diamonds = 100;
    for (uint32_t shopId : {3101u, 77u}) {
        P::CLIENT2LOBBY_ShopBuyGoods_Req req;
        req.set_shopid(shopId);
        req.set_number(1);
        std::string body;
        P::Encode(req, &body);
        frames.clear();
        // Declining means returning false and sending nothing. A frame sent here would reach the
        // client beside the recharge shop's own answer to the same request.
        EXPECT_FALSE(feature.OnRequest(account, {P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, body}, Sink()))
            << shopId;
        EXPECT_TRUE(frames.empty()) << shopId;
        EXPECT_TRUE(recharge.OnRequest(account, {P::CLIENT2LOBBY_SHOP_BUY_GOODS_REQ, body}, Sink()))
            << shopId;
        auto ret = Last<P::LOBBY2CLIENT_ShopBuyGoods_Ret>(P::LOBBY2CLIENT_SHOP_BUY_GOODS_RET);
        ASSERT_TRUE(ret) << shopId;
        // RechargeFeature takes both requests and tells them apart in ret: 0 for the good it
        // sells, kCannotPay for the unknown one.
        EXPECT_EQ(ret->ret(), shopId == 3101 ? 0u : Zel::DevServer::RechargeFeature::kCannotPay) << shopId;
    }
    // Neither request touches the gold, because 3101 is priced in diamonds.
    EXPECT_EQ(account.character.gold, 1000u);
}

}  // namespace
