// The dev server's shop list names each good by the id the client's tables use when the data gives one (an
// activity's level packs list their goods by such ids), else by the shop type x 1000 + its place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "devserver/features/ShopFeature.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ShopFeature;

struct ShopList : ::testing::Test, ZelTest::FeatureReplies {
    ShopFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({"shop": {"shops": [
            {"type": 23, "goods": [{"sell": [2, 5001, 1], "cost": [[1, 104, 30]], "maxNum": 1, "goodsId": 9001},
                                   {"sell": [2, 5001, 2], "cost": [[1, 104, 50]], "maxNum": 1, "goodsId": 9002}]},
            {"type": 1, "goods": [{"sell": [2, 5001, 1], "cost": [[1, 103, 10]]},
                                  {"sell": [2, 5001, 1], "cost": [[1, 103, 10]]}]}]}})"));
        account.accountId = 4;
        account.character.diamonds = 100;
    }
};

TEST_F(ShopList, GoodsKeepTheIdsOfTheDataOrAreNumberedByShopAndPlace) {
    ASSERT_TRUE(
        AskFeature(feature, account, P::CLIENT2LOBBY_GETSHOPINFO_REQ, P::CLIENT2LOBBY_GetShopInfo_Req{}));
    const auto list = Last<P::LOBBY2CLIENT_GetShopInfo_Ret>(P::LOBBY2CLIENT_GETSHOPINFO_RET);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->shoplist_size(), 2);
    ASSERT_EQ(list->shoplist(0).goodslist_size(), 2);
    EXPECT_EQ(list->shoplist(0).goodslist(0).goodsid(), 9001u);
    EXPECT_EQ(list->shoplist(0).goodslist(1).goodsid(), 9002u);
    EXPECT_EQ(list->shoplist(1).goodslist(0).goodsid(), 1000u);
    EXPECT_EQ(list->shoplist(1).goodslist(1).goodsid(), 1001u);

    // A good with its own id is bought by its place, as any other, and then reads as sold.
    P::CLIENT2LOBBY_BuyGoods_Req buy;
    buy.set_shoptype(23);
    buy.set_goodsindx(1);
    buy.set_num(1);
    ASSERT_TRUE(AskFeature(feature, account, P::CLIENT2LOBBY_BUYGOODS_REQ, buy));
    const auto bought = Last<P::LOBBY2CLIENT_BuyGoods_Ret>(P::LOBBY2CLIENT_BUYGOODS_RET);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->ret(), 0u);
    EXPECT_EQ(account.character.diamonds, 50u);
    ASSERT_TRUE(
        AskFeature(feature, account, P::CLIENT2LOBBY_GETSHOPINFO_REQ, P::CLIENT2LOBBY_GetShopInfo_Req{}));
    const auto after = Last<P::LOBBY2CLIENT_GetShopInfo_Ret>(P::LOBBY2CLIENT_GETSHOPINFO_RET);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->shoplist(0).goodslist(1).bsale());
    EXPECT_FALSE(after->shoplist(0).goodslist(0).bsale());
}

TEST(ShopListData, AGoodsIdGivenTwiceInOneShopIsRefused) {
    ShopFeature feature;
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"shop": {"shops": [{"type": 23, "goods": [
                     {"sell": [2, 5001, 1], "goodsId": 9001}, {"sell": [2, 5002, 1], "goodsId": 9001}]}]}})")),
                 std::runtime_error);
}

}  // namespace
