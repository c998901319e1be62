// The dev server's hero answers: feeding experience items levels the hero by the table and takes items and
// gold; strengthening takes its step's gold; every refusal changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/HeroFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::HeroFeature;

// GoogleTest builds a new fixture for each TEST_F, so gold, items and hero levels don't carry over
// from one test to the next. The feature changes the account it is handed, and its replies are
// read back with Last from the FeatureReplies base, so a test can compare what the client is told
// with what the account now holds.
struct HeroDevServer : ::testing::Test, ZelTest::FeatureReplies {
    HeroFeature feature;
    Zel::DevServer::DevAccount account;

    // The numbers sit on edges. Hero 102's third value, 4, matches the levelExp key, and a level
    // costs 120 times the current level: 1200 at level 10, 1320 at level 11. Hero 103 at level 5
    // is below the strengthening row's heroLevel of 10. Item 5001 is held but has no entry in
    // expItems.
    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({"hero": {
            "expItems": {"7001": 100, "7002": 500}, "cashRate": 2, "levelExp": {"4": 120},
            "levelCap": 12, "strengthen": [{"heroLevel": 10, "gold": 300}]}})"));
        account.accountId = 3;
        account.character.level = 12;
        account.character.gold = 5000;
        account.character.heroes = {{102, 10, 4}, {103, 5, 3}};
        account.character.items = {{7001, 3}, {7002, 4}, {5001, 2}};
    }
    // True means the feature took the command, not that it granted the request: a refused request
    // returns true as well and carries its reason in the reply's ret.
    template <class T>
    bool Ask(uint32_t cmd, const T& req) {
        return AskFeature(feature, account, cmd, req);
    }
    // Each pair becomes its own source entry, unmerged, so a list that names one item twice
    // reaches the feature as two entries.
    static P::CLIENT2LOBBY_UseExpItem_Req Feed(uint32_t hero,
                                               std::vector<std::pair<uint32_t, uint32_t>> items) {
        P::CLIENT2LOBBY_UseExpItem_Req req;
        req.set_herotemplateid(hero);
        for (auto [id, n] : items) {
            P::ClientSource* s = req.add_sources();
            s->set_sourcetype(2);
            s->set_sourceid(id);
            s->set_sourcenum(n);
        }
        return req;
    }
};

TEST_F(HeroDevServer, FeedingLevelsTheHeroAndTakesTheItemsAndTheirGold) {
    // 3 x 500 = 1500: level 10 takes 1200, 300 are left at level 11.
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_USE_EXPITEM_REQ, Feed(102, {{7002, 3}})));
    auto ret = Last<P::LOBBY2CLIENT_UseExpItemRet>(P::LOBBY2CLIENT_USE_EXPITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->heroid(), 102u);
    EXPECT_EQ(ret->newlevel(), 11u);
    EXPECT_EQ(ret->newexp(), 300u);
    EXPECT_EQ(account.character.heroes[0].level, 11u);
    EXPECT_EQ(account.character.items.at(7002), 1u);
    // cashRate is charged per point of experience: 1500 points at 2 cost 3000, which leaves 2000.
    EXPECT_EQ(account.character.gold, 5000u - 1500u * 2);
    auto taken = Last<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF);
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->items_size(), 1);
    // totalnum is the count still held after the feed, 4 - 3 = 1, not the 3 taken.
    EXPECT_EQ(taken->items(0).totalnum(), 1u);
    // The next login carries the experience.
    P::LOBBY2CLIENT_CharInfo info;
    P::ClientHeroInfo* h = info.add_herobag();
    h->set_templateid(102);
    feature.AddToCharInfo(account, info);
    EXPECT_EQ(info.herobag(0).exp(), 300u);
}

TEST_F(HeroDevServer, LevellingStopsAtTheCapAndKeepsTheSurplus) {
    // From level 11, 4 x 500 = 2000 points pay the 1320 for level 12, and 680 stay as experience.
    // The account's level and levelCap are both 12 here, so the result fits either limit.
    account.character.heroes[0].level = 11;
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_USE_EXPITEM_REQ, Feed(102, {{7002, 4}})));
    auto ret = Last<P::LOBBY2CLIENT_UseExpItemRet>(P::LOBBY2CLIENT_USE_EXPITEM_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->newlevel(), 12u);
    EXPECT_EQ(ret->newexp(), 2000u - 1320u);
}

TEST_F(HeroDevServer, ARefusedFeedChangesNothing) {
    struct Case {
        const char* name;
        P::CLIENT2LOBBY_UseExpItem_Req req;
        uint32_t gold;
        uint32_t ret;
    };
    // The doubled 7001 entry asks for 2 + 2 = 4 with 3 held. Either entry alone would fit, so
    // amounts have to be summed per item before they are compared with the bag. The gold case
    // needs 500 x 2 = 1000 and has 999.
    const std::vector<Case> cases = {
        {"hero not owned", Feed(999, {{7001, 1}}), 5000, HeroFeature::kNoHero},
        {"more items than held", Feed(102, {{7001, 2}, {7001, 2}}), 5000, HeroFeature::kNoItem},
        {"an item that gives no experience", Feed(102, {{5001, 1}}), 5000, HeroFeature::kNoItem},
        {"nothing fed", Feed(102, {}), 5000, HeroFeature::kNoItem},
        {"gold short", Feed(102, {{7002, 1}}), 999, HeroFeature::kNoGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the clear, Last could return the reply of the case before. Only gold is set anew
        // per case; items and levels run on through the loop, so every refusal has to leave them
        // as SetUp did.
        frames.clear();
        account.character.gold = c.gold;
        ASSERT_TRUE(Ask(P::CLIENT2LOBBY_USE_EXPITEM_REQ, c.req));
        auto ret = Last<P::LOBBY2CLIENT_UseExpItemRet>(P::LOBBY2CLIENT_USE_EXPITEM_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret);
        EXPECT_FALSE(Last<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF));
        EXPECT_EQ(account.character.gold, c.gold);
        EXPECT_EQ(account.character.items.at(7001), 3u);
        EXPECT_EQ(account.character.heroes[0].level, 10u);
        EXPECT_EQ(feature.ExpOf(account, 102), 0u);
    }
}

TEST_F(HeroDevServer, StrengtheningTakesTheStepsGoldAndRefusesPastTheLastStep) {
    P::CLIENT2LOBBY_HeroForce_Req req;
    req.set_templateid(103);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_HERO_FORCE_REQ, req));
    EXPECT_EQ(Last<P::LOBBY2CLIENT_HeroForce_Ret>(P::LOBBY2CLIENT_HERO_FORCE_RET)->ret(),
              HeroFeature::kLevelShort);
    // Hero 102 stands at exactly the row's level 10, so the bound is inclusive.
    req.set_templateid(102);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_HERO_FORCE_REQ, req));
    auto ret = Last<P::LOBBY2CLIENT_HeroForce_Ret>(P::LOBBY2CLIENT_HERO_FORCE_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->newlevel(), 1u);
    EXPECT_EQ(account.character.gold, 4700u);
    // The table has one row, so strengthening level 1 has no next step. The 4700 gold would cover
    // another 300, which shows that the refusal comes from the table and not from the price.
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_HERO_FORCE_REQ, req));
    EXPECT_EQ(Last<P::LOBBY2CLIENT_HeroForce_Ret>(P::LOBBY2CLIENT_HERO_FORCE_RET)->ret(),
              HeroFeature::kStrengthenMax);
    EXPECT_EQ(account.character.gold, 4700u);
    EXPECT_EQ(feature.StrengthenOf(account, 102), 1u);
}

TEST_F(HeroDevServer, MalformedDataIsRefused) {
    // The JSON library's own exceptions derive from std::exception but not from
    // std::runtime_error, so one that left Configure unconverted would fail these checks.
    HeroFeature other;
    for (const char* bad :
         {R"({"hero": {"expItems": {"x": 1}}})", R"({"hero": {"levelExp": {"4": 0}}})",
          R"({"hero": {"strengthen": [{"heroLevel": -1, "gold": 1}]}})", R"({"hero": 3})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(other.Configure(nlohmann::json::parse(bad)), std::runtime_error);
    }
}

}  // namespace
