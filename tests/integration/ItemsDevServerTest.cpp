// The dev server's item answers: sales, item use and choose-one picks, checked before anything changes.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/ItemsFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ItemsFeature;

using Replies = ZelTest::FeatureReplies;

struct ItemsDevServer : ::testing::Test {
    ItemsFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;

    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({"items": {
            "sellPrice": {"5001": 50},
            "use": {"9": [[1, 103, 100], [2, 5001, 2]]},
            "combine": {"31": {"need": 10, "gives": [3, 103, 1]}}}})"));
        account.character.gold = 10;
        account.character.items = {{5001, 4}, {9, 3}, {7, 1}, {31, 20}};
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(replies.AskFeature(feature, account, cmd, req));
    }
    static P::CLIENT2LOBBY_SaleItemReq Sale(std::vector<std::pair<uint32_t, uint32_t>> list) {
        P::CLIENT2LOBBY_SaleItemReq req;
        for (auto [id, n] : list) {
            P::ItemInfo* r = req.add_items();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        return req;
    }
};

TEST_F(ItemsDevServer, ASalePaysGoldAndReportsTheNewTotals) {
    Ask(P::CLIENT2LOBBY_SALE_ITEM_REQ, Sale({{5001, 3}}));
    auto ret = replies.Last<P::LOBBY2CLIENT_SaleItemRet>(P::LOBBY2CLIENT_SALE_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->items_size(), 1);
    EXPECT_EQ(ret->items(0).totalnum(), 1u);
    ASSERT_EQ(ret->sources_size(), 1);
    EXPECT_EQ(ret->sources(0).sourcenum(), 150u);
    EXPECT_EQ(account.character.gold, 160u);
    auto gold = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->attrlist(0).attrval(), 160u);
}

TEST_F(ItemsDevServer, ARefusedSaleChangesNothing) {
    // columns: request, refusal word
    const std::pair<std::vector<std::pair<uint32_t, uint32_t>>, uint32_t> cases[] = {
        {{{7, 1}}, ItemsFeature::kCannotSell},             // no price
        {{{5001, 5}}, ItemsFeature::kNotHeld},             // more than held
        {{{5001, 1}, {7, 1}}, ItemsFeature::kCannotSell},  // one bad entry refuses the whole sale
        {{}, ItemsFeature::kNotHeld},
    };
    for (const auto& [list, word] : cases) {
        Ask(P::CLIENT2LOBBY_SALE_ITEM_REQ, Sale(list));
        auto ret = replies.Last<P::LOBBY2CLIENT_SaleItemRet>(P::LOBBY2CLIENT_SALE_ITEM_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), word);
        EXPECT_EQ(ret->sources_size(), 0);
    }
    EXPECT_EQ(account.character.items.at(5001), 4u);
    EXPECT_EQ(account.character.gold, 10u);
}

TEST_F(ItemsDevServer, UsingAChooseOneItemGivesTheChosenEntryOnly) {
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(9);
    req.set_composetype(2);
    req.set_itemnum(2);
    req.set_usegotidx(2);
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->items_size(), 1);
    EXPECT_EQ(ret->items(0).sourceid(), 5001u);
    EXPECT_EQ(ret->items(0).sourcenum(), 4u);
    EXPECT_EQ(account.character.items.at(9), 1u);
    EXPECT_EQ(account.character.items.at(5001), 8u);
    auto reduce = replies.Last<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF);
    ASSERT_TRUE(reduce);
    EXPECT_EQ(reduce->items(0).totalnum(), 1u);
    auto add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->items(0).totalnum(), 8u);
}

// Stamina and energy from an item are credited like gold, and one update reports every base value changed.
TEST_F(ItemsDevServer, UsingAnItemCreditsTheBaseResourcesItGives) {
    feature.Configure(nlohmann::json::parse(R"({"items": {
        "use": {"9": [[1, 102, 60], [1, 115, 5], [1, 103, 100], [1, 999, 7]]}}})"));
    account.character.stamina = 4;
    account.character.energy = 0xfffffffe;
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(9);
    req.set_composetype(2);
    req.set_itemnum(2);
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(account.character.stamina, 124u);
    EXPECT_EQ(account.character.energy, 0xffffffffu);  // held at the largest value, never wrapped
    EXPECT_EQ(account.character.gold, 210u);
    auto update = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(update);
    std::map<uint32_t, uint32_t> values;
    for (const auto& a : update->attrlist()) values[a.attrtype()] = a.attrval();
    EXPECT_EQ(values,
              (std::map<uint32_t, uint32_t>{
                  {P::CoinType_TiLi, 124}, {P::CoinType_Energy, 0xffffffffu}, {P::CoinType_Copper, 210}}));
}

TEST_F(ItemsDevServer, ACombinedHeroJoinsTheAccountOnce) {
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(31);
    req.set_composetype(1);
    req.set_itemnum(1);
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_SynItemRet>(P::LOBBY2CLIENT_SYN_ITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->items_size(), 1);
    EXPECT_EQ(ret->items(0).sourcetype(), 3u);
    auto add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(add);
    ASSERT_EQ(add->heros_size(), 1);
    EXPECT_EQ(add->heros(0).templateid(), 103u);
    ASSERT_EQ(account.character.heroes.size(), 1u);
    EXPECT_EQ(account.character.items.at(31), 10u);
    replies.frames.clear();
    Ask(P::CLIENT2LOBBY_SYN_ITEM_REQ, req);
    add = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->heros_size(), 0);
    EXPECT_EQ(account.character.heroes.size(), 1u);
}

TEST_F(ItemsDevServer, MalformedItemDataIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([1])", "items: wants an object"},
        {R"({"sellPrice": {"x": 5}})", "is not a number"},
        {R"({"use": {"9": [[1, 2]]}})", "a reward wants [type, id, count]"},
        {R"({"combine": {"9": {"need": 2}}})", "wants {\"need\""},
    };
    for (const auto& [text, reason] : cases) {
        ItemsFeature f;
        std::string error;
        try {
            f.Configure(nlohmann::json{{"items", nlohmann::json::parse(text)}});
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
