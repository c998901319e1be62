// The dev server's mini-games: smashes, egg chests and resets, the god's welcome with its cooldown, recruits
// with their payouts and recruit chests, meals in their windows, and the consumption ranking.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/DevServer.h"
#include "devserver/features/ActivityFeature.h"
#include "devserver/features/FestiveGamesFeature.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ActivityFeature;
using Zel::DevServer::DevAccount;
using Zel::DevServer::FestiveGamesFeature;

// Joins two features as the game needs them. ActivityFeature holds the activity records and takes
// the claims, while FestiveGamesFeature plays the games on those same records. Inheriting from
// FeatureReplies lets the tests call AskFeature and Last directly.
struct FestiveGamesDevServer : ::testing::Test, ZelTest::FeatureReplies {
    ActivityFeature activity;
    FestiveGamesFeature games;
    DevAccount account;

    void SetUp() override {
        activity.Configure(nlohmann::json::parse(R"({"activities": [
            {"id": 54, "actype": 54, "getTimes": [100, 300, 600], "everyDoneValues": [0],
             "rewards": [[[1, 103, 500], [1, 104, 20], [1, 103, 700]]]},
            {"id": 43, "actype": 43, "values": [2, 5]},
            {"id": 44, "actype": 44, "values": [1, 3, 5, 8], "getTimes": [1, 2],
             "rewards": [[[1, 104, 10]], [[1, 104, 20]], [[1, 104, 30]], [[1, 104, 50]]],
             "everyValues": [0, 20, 40]},
            {"id": 3, "actype": 3, "todayTimes": [[0, 2359], [2400, 2400]]}]})"));
        // The games keep no records of their own here: they look them up in the activity feature,
        // so Record shows the tests what a game has changed.
        games.activityOf = [this](DevAccount& a, uint32_t id) { return activity.Find(a, id); };
        // Claims arrive at the activity feature, and this hook passes them on to the games.
        // Without it the codes checked below, such as kNotReached, would not come from the games.
        activity.claimHooks.push_back([this](DevAccount& a, P::ClientActivity& act,
                                             const P::CLIENT2LOBBY_GetActivityReward_Req& req,
                                             const Zel::DevServer::DevFeature::Reply& reply) {
            return games.Claim(a, act, req, reply);
        });
    }
    uint32_t Claim(uint32_t id, uint32_t value) {
        P::CLIENT2LOBBY_GetActivityReward_Req req;
        req.set_id(id);
        req.set_value(value);
        req.set_number(1);
        AskFeature(activity, account, P::CLIENT2LOBBY_GETACTIVITYREWARD_REQ, req);
        auto ret = Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET);
        // A missing reply becomes UINT32_MAX, so it cannot be taken for the 0 of a success.
        return ret ? ret->ret() : UINT32_MAX;
    }
    std::optional<P::LOBBY2CLIENT_DoActivityOpt_Ret> Operate(uint32_t id) {
        P::CLIENT2LOBBY_DoActivityOpt_Req req;
        req.set_act_id(id);
        req.set_opt(0);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(AskFeature(games, account, P::CLIENT2LOBBY_DOACTIVITYOPT_REQ, req));
        return Last<P::LOBBY2CLIENT_DoActivityOpt_Ret>(P::LOBBY2CLIENT_DOACTIVITYOPT_RET);
    }
    // The id must be one of the four configured in SetUp, since the result of Find is dereferenced
    // directly.
    const P::ClientActivity& Record(uint32_t id) { return *activity.Find(account, id); }
};

TEST_F(FestiveGamesDevServer, EggsAreSmashedOnceChestsOpenAtTheirScoreAndAResetNeedsASmash) {
    // The claim's value selects the action: 2 is an egg, 6 the first score chest and 9 the reset.
    // On a fresh record both the reset and the chest are refused, as no egg is smashed and the
    // score is below 100.
    EXPECT_EQ(Claim(54, 9), FestiveGamesFeature::kNothingSmashed);
    EXPECT_EQ(Claim(54, 6), FestiveGamesFeature::kNotReached);
    const uint32_t gold = account.character.gold;
    EXPECT_EQ(Claim(54, 2), 0u);
    // The record keeps the prize's number counted from 1, so 0 can mean an unsmashed egg, as it
    // does again after the reset below. The third prize of the pool is 700 gold.
    EXPECT_EQ(Record(54).rewardgot(2), 3u) << "the third prize of the pool";
    EXPECT_EQ(account.character.gold, gold + 700);
    EXPECT_EQ(Claim(54, 2), FestiveGamesFeature::kAlreadyGot);
    EXPECT_EQ(Claim(54, 6), 0u) << "100 points reach the first chest";
    EXPECT_EQ(Claim(54, 6), FestiveGamesFeature::kAlreadyGot);
    EXPECT_EQ(Claim(54, 9), 0u);
    EXPECT_EQ(Record(54).rewardgot(2), 0u);
    // The reset clears the egg but counts itself, and the message checked next carries that count
    // to the client.
    EXPECT_EQ(Record(54).everydonevalues(0), 1u);
    auto ntf = Last<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->acts(0).everydonevalues(0), 1u);
}

TEST_F(FestiveGamesDevServer, TheGodIsWelcomedAfterItsCooldownAndTheCornucopiaWhenFull) {
    auto first = Operate(43);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ret(), 0u);
    ASSERT_EQ(first->sources_size(), 1);
    EXPECT_EQ(first->sources(0).sourcenum(), FestiveGamesFeature::kGodGold);
    auto again = Operate(43);
    ASSERT_TRUE(again);
    // kWelcomesUsed serves for the cooldown here and for the spent limit in the recruit test.
    EXPECT_EQ(again->ret(), FestiveGamesFeature::kWelcomesUsed) << "cooling down";
    // The refused welcome is not counted: the record stays at 1, short of the 5 that the
    // cornucopia needs.
    EXPECT_EQ(Record(43).everydonevalues(0), 1u);
    EXPECT_EQ(Claim(43, 0), FestiveGamesFeature::kNotReached) << "1 of 5";
}

TEST_F(FestiveGamesDevServer, RecruitsPayOutUpToTheVipLimitAndOpenTheirChests) {
    // The limits are 1 and 2 recruits. Level 7 lies beyond the list, so the last entry applies:
    // two recruits pass and the third is refused.
    account.character.vipLevel = 7;  // past the limits: the last one holds
    for (int k = 0; k < 2; ++k) {
        auto ret = Operate(44);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), 0u) << k;
    }
    auto third = Operate(44);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->ret(), FestiveGamesFeature::kWelcomesUsed);
    const P::ClientActivity& r = Record(44);
    ASSERT_EQ(r.everydonevalues_size(), 8) << "two payouts of four numbers";
    EXPECT_EQ(r.everydonevalues(1), 0u) << "the first recruit is free";
    // Each payout adds four numbers, the second of them the price paid. Index 1 is thus the first
    // recruit's 0 and index 5 (4 + 1) the second's 20, both from everyValues.
    EXPECT_EQ(r.everydonevalues(5), 20u);
    EXPECT_EQ(Claim(44, 0), 0u);
    EXPECT_EQ(Claim(44, 0), FestiveGamesFeature::kAlreadyGot);
    // The chests open at 1, 3, 5 and 8 recruits, so two recruits reach the first chest but not the
    // second.
    EXPECT_EQ(Claim(44, 1), FestiveGamesFeature::kNotReached);
}

TEST_F(FestiveGamesDevServer, AMealIsEatenOncePerWindow) {
    // The first window runs from 0 to 2359, so the test needs no particular time of day. The
    // claimed value sets the payout, ten for each point: 42 gives 420.
    EXPECT_EQ(Claim(3, 42), 0u);
    auto ret = Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET);
    ASSERT_TRUE(ret);
    ASSERT_EQ(ret->sources_size(), 1);
    EXPECT_EQ(ret->sources(0).sourcenum(), 420u);
    EXPECT_EQ(Claim(3, 42), FestiveGamesFeature::kNoMeal);
}

TEST_F(FestiveGamesDevServer, ConsumptionRankingListsItsHolders) {
    P::CLIENT2LOBBY_ConsumeRank_Req req;
    // Activity 34 is not among those SetUp configures, so the ranking does not depend on a
    // configured record.
    req.set_actid(34);
    ASSERT_TRUE(AskFeature(games, account, P::CLIENT2LOBBY_CONSUMERANK_REQ, req));
    auto ret = Last<P::LOBBY2CLIENT_ConsumeRank_Ret>(P::LOBBY2CLIENT_CONSUMERANK_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->actid(), 34u);
    ASSERT_EQ(ret->rank_info_size(), 3);
    EXPECT_GT(ret->rank_info(0).value(), ret->rank_info(1).value());
}

}  // namespace
