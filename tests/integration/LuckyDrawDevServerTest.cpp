// The dev server's prize wheel: a spin handed over by the activity claim is paid, drawn from the wheel's
// prizes, granted and reported; the wheel ranking orders the spinners.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/LuckyDrawFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ActivityFeature;
using Zel::DevServer::LuckyDrawFeature;

// GoogleTest builds a new fixture for each test, so balances, spin counts and recorded replies
// never carry over from one test to the next.
struct LuckyDrawDevServer : ::testing::Test, ZelTest::FeatureReplies {
    ActivityFeature activity;
    LuckyDrawFeature wheel;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // Activity 7 charges 10 diamonds a spin and starts with 2 spins counted today and 5 in
        // total, which the expected counters build on. Activity 8 has no price and no rewards, so
        // a claim on it has nothing to draw.
        activity.Configure(nlohmann::json::parse(R"({"activities": [
            {"id": 7, "actype": 28, "values2": [[[1, 104, 10]]], "everyDoneValues": [2], "value": 5,
             "rewards": [[[1, 103, 100], [1, 103, 200], [2, 5001, 1]]]},
            {"id": 8, "actype": 28}]})"));
        wheel.Configure(nlohmann::json::parse(R"({"luckyDraw": {"seed": 3}})"));
        // This hook is the fixture's only link between the two features: requests go to the
        // activity feature, and the wheel sees a claim only through it.
        activity.claimHooks.push_back(
            [this](Zel::DevServer::DevAccount& a, P::ClientActivity& act,
                   const P::CLIENT2LOBBY_GetActivityReward_Req& req,
                   const ActivityFeature::Reply& reply) { return wheel.Claim(a, act, req, reply); });
        account.accountId = 1;
        account.character.name = "Ann";
        account.character.diamonds = 150;
    }
    // The value picks the size of the draw, not the number of spins: 0 is one spin, 1 is ten, 2 is
    // a hundred.
    void Spin(uint32_t id, uint32_t value) {
        P::CLIENT2LOBBY_GetActivityReward_Req req;
        req.set_id(id);
        req.set_value(value);
        req.set_number(1);
        // A failed ASSERT here returns from Spin only; the calling test goes on.
        ASSERT_TRUE(AskFeature(activity, account, P::CLIENT2LOBBY_GETACTIVITYREWARD_REQ, req));
    }
};

TEST_F(LuckyDrawDevServer, TenSpinsArePaidDrawnGrantedAndCounted) {
    Spin(7, 1);
    auto ret = Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    // Ten spins at 10 diamonds take 100 of the 150.
    EXPECT_EQ(account.character.diamonds, 50u);
    auto ntf = Last<P::LOBBY2CLIENT_TurnTableResult_Ntf>(P::LOBBY2CLIENT_TURNTABLERESULT_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->act_id(), 7u);
    EXPECT_EQ(ntf->turn_num(), 10u);
    ASSERT_EQ(ntf->sources_size(), 10);
    // The sums follow whatever was drawn, so the test checks that the grants match the report
    // without fixing which prizes come up.
    uint32_t gold = 0, items = 0;
    for (const auto& s : ntf->sources()) {
        const bool known = (s.sourcetype() == 1 && (s.sourcenum() == 100 || s.sourcenum() == 200)) ||
                           (s.sourcetype() == 2 && s.sourceid() == 5001);
        EXPECT_TRUE(known) << s.sourcetype() << ":" << s.sourceid() << ":" << s.sourcenum();
        if (s.sourcetype() == 1)
            gold += s.sourcenum();
        else
            ++items;
    }
    EXPECT_EQ(account.character.gold, gold);
    EXPECT_EQ(account.character.items[5001], items);
    // 2 spins configured for today plus these 10; the total below is 5 + 10 = 15.
    EXPECT_EQ(ntf->today_num(), 12u);
    EXPECT_EQ(ntf->total_num(), 15u);
    auto update = Last<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->acts(0).value(), 15u);
    // Counts the account's own spins, without the 5 the activity started with.
    EXPECT_EQ(wheel.SpinsOf(account), 10u);
}

TEST_F(LuckyDrawDevServer, RefusedWithoutMoneyOrPrizes) {
    Spin(7, 2);  // 100 spins cost 1000 diamonds
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET)->ret(),
              LuckyDrawFeature::kNoMoney);
    EXPECT_EQ(account.character.diamonds, 150u);
    // Nothing was drawn earlier in this test, so any result found here would come from the refused
    // spin.
    EXPECT_FALSE(Last<P::LOBBY2CLIENT_TurnTableResult_Ntf>(P::LOBBY2CLIENT_TURNTABLERESULT_NTF));
    Spin(8, 0);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET)->ret(),
              LuckyDrawFeature::kNoPrize);
    EXPECT_EQ(wheel.SpinsOf(account), 0u);
}

TEST_F(LuckyDrawDevServer, RankingOrdersTheSpinners) {
    Zel::DevServer::DevAccount other;
    other.accountId = 2;
    other.character.name = "Bo";
    other.character.diamonds = 1000;
    Spin(7, 0);
    // Built by hand because Spin always asks for the fixture's account.
    P::CLIENT2LOBBY_GetActivityReward_Req req;
    req.set_id(7);
    req.set_value(1);
    ASSERT_TRUE(AskFeature(activity, other, P::CLIENT2LOBBY_GETACTIVITYREWARD_REQ, req));
    P::CLIENT2LOBBY_GetTurnTableRank_Req rank;
    // Both accounts spun on activity 7, yet id 9 still lists them: the reply echoes the id and
    // does not filter by it.
    rank.set_actid(9);
    ASSERT_TRUE(AskFeature(wheel, account, P::CLIENT2LOBBY_GETTURNTABLERANK_REQ, rank));
    auto ret = Last<P::LOBBY2CLIENT_GetTurnTableRank_Ret>(P::LOBBY2CLIENT_GETTURNTABLERANK_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->actid(), 9u);
    ASSERT_EQ(ret->data_size(), 2);
    // Bo spun later and has the higher account id, so only his 10 spins against 1 put him first.
    EXPECT_EQ(ret->data(0).name(), "Bo");
    EXPECT_EQ(ret->data(0).turnnum(), 10u);
    EXPECT_EQ(ret->data(1).turnnum(), 1u);
    // Ranks count from one: Ann's entry is at index 1, so her rank is 2.
    EXPECT_EQ(ret->my_rank(), 2u);
}

}  // namespace
