// The dev server's bag answers: hero sales checked before anything changes, and hero orders that grant
// heroes.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/BagFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::BagFeature;

// Sends bag requests to a BagFeature configured from inline JSON and checks the reply frames
// together with the account they leave behind. Ask passes a request through AskFeature, and Last
// then looks up a reply by its command. SetUp runs on a new fixture object for each test, so a
// sale or a used order never carries over into the next one.
struct BagDevServer : ::testing::Test, ZelTest::FeatureReplies {
    BagFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // Hero 101 has no price here although the account holds it, so a sale that names it can be
        // refused; 104 comes only from order 900.
        feature.Configure(nlohmann::json::parse(R"({"bag": {
            "heroSellGold": {"102": 2000, "103": 3000},
            "heroOrders": {"900": [103, 104]}}})"));
        account.character.gold = 10;
        account.character.heroes = {{101, 10, 5}, {102, 5, 3}, {103, 1, 2}};
        account.character.items = {{900, 1}, {5001, 2}};
    }
    template <class T>
    bool Ask(uint32_t cmd, const T& req) {
        return AskFeature(feature, account, cmd, req);
    }
    static P::CLIENT2LOBBY_SaleHero_Req Sale(std::vector<uint32_t> ids) {
        P::CLIENT2LOBBY_SaleHero_Req req;
        for (uint32_t id : ids) req.add_templateid(id);
        return req;
    }
};

TEST_F(BagDevServer, HeroSalePaysAndRemovesTheHeroes) {
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_SALEHERO_REQ, Sale({102, 103})));
    auto ret = Last<P::LOBBY2CLIENT_SaleHero_Ret>(P::LOBBY2CLIENT_SALEHERO_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->heroid_size(), 2);
    ASSERT_EQ(ret->sources_size(), 1);
    // One source carries the sum of both prices, 2000 + 3000, and the 10 gold held before makes
    // 5010.
    EXPECT_EQ(ret->sources(0).sourcenum(), 5000u);
    EXPECT_EQ(account.character.gold, 5010u);
    EXPECT_EQ(account.character.heroes.size(), 1u);
}

TEST_F(BagDevServer, ARefusedHeroSaleChangesNothing) {
    struct Case {
        std::vector<uint32_t> ids;
        uint32_t ret;
    };
    // The sellable 102 stands first in two cases: paying hero by hero would already have added
    // 2000 gold before the refusal. An empty list is refused as well.
    for (const Case& c : {Case{{102, 101}, BagFeature::kCannotSell}, Case{{102, 777}, BagFeature::kNotHeld},
                          Case{{}, BagFeature::kNotHeld}}) {
        frames.clear();
        ASSERT_TRUE(Ask(P::CLIENT2LOBBY_SALEHERO_REQ, Sale(c.ids)));
        auto ret = Last<P::LOBBY2CLIENT_SaleHero_Ret>(P::LOBBY2CLIENT_SALEHERO_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret);
        // The cases share one account, so these values also show that the earlier refusals left it
        // alone.
        EXPECT_EQ(account.character.heroes.size(), 3u);
        EXPECT_EQ(account.character.gold, 10u);
    }
}

TEST_F(BagDevServer, AHeroOrderGrantsItsHeroesAndOtherUsesAreLeftToTheItems) {
    P::CLIENT2LOBBY_SynItemReq use;
    use.set_itemid(900);
    use.set_composetype(2);
    use.set_itemnum(1);
    use.set_usegotidx(0);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, use));
    auto ret = Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->items_size(), 2);
    auto things = Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(things);
    ASSERT_EQ(things->heros_size(), 1);  // 103 is owned already
    EXPECT_EQ(things->heros(0).templateid(), 104u);
    // The only 900 is used up, and its entry goes with it instead of staying at zero.
    EXPECT_FALSE(account.character.items.contains(900));
    use.set_itemid(5001);
    // 5001 is held but is no hero order, so the feature does not take the request.
    EXPECT_FALSE(Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, use));
}

TEST_F(BagDevServer, MalformedDataIsRefused) {
    BagFeature other;
    EXPECT_THROW(other.Configure(nlohmann::json::parse(R"({"bag": {"heroOrders": {"x": [1]}}})")),
                 std::runtime_error);
    EXPECT_THROW(other.Configure(nlohmann::json::parse(R"({"bag": {"heroOrders": {"9": []}}})")),
                 std::runtime_error);
}

}  // namespace
