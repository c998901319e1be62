// The dev server's seven-day answers: the times and goals in the login bundle, claims, the half-price and
// one-in-four purchases paid in diamonds, the merged servers' contest and the consumption ranking.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/SevenDaysFeature.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::SevenDaysFeature;

// Calls a SevenDaysFeature directly with a test account and a list that gathers its replies. The
// constructor loads one data set and sets up the account; a test then sends requests through Ask
// and reads the decoded answer with replies.Last. State is spread over three places: the feature
// remembers what was claimed or sold, the account holds diamonds, gold, items and heroes, and
// replies holds the messages. Later expectations in a test therefore build on its earlier
// requests, and a clean start takes a new Seven.
struct Seven {
    SevenDaysFeature feature;
    Zel::DevServer::DevAccount account;
    ZelTest::FeatureReplies replies;
    Seven() {
        // Rewards and costs are [type, id, count]: [1, 104, 50] is 50 diamonds and [1, 103, 1000]
        // is 1000 gold, while type 2 goes to the items and type 3 to the heroes. Status 1 marks a
        // goal that can be claimed. Goal 3 is bought instead: up to 5 of it, at 20 diamonds
        // apiece.
        feature.Configure(nlohmann::json::parse(R"({"sevenDays": {
            "createdAgo": 100, "serverAge": 90000, "mergeTimes": 1, "mergedDaysAgo": 2,
            "goals": [{"id": 1, "status": 1, "step": 5, "gives": [[1, 104, 50]]},
                      {"id": 2, "status": 1, "gives": [[3, 101, 1], [3, 102, 1]]},
                      {"id": 3, "num": 5, "price": 20, "gives": [[2, 125000101, 1]]}],
            "halfPrice": [{"id": 4, "offer": 1, "get": [1, 103, 1000], "cost": [1, 104, 60], "sold": 30}],
            "compare": [{"id": 11, "day": 1, "top": "Ann", "myRank": 2}],
            "consume": {"actid": 9001, "myRank": 2, "players": [["S1", "Ann", 5000]]}}})"));
        account.accountId = 1;
        // The refusal tests depend on this number: 90 covers the half-price pack at 60 but not a
        // second one, and four of goal 3 at 20 but not five.
        account.character.diamonds = 90;
    }
    // True means that the feature took the request, not that it granted it: a refusal returns true
    // as well and gives its reason in the reply's ret field.
    template <class T>
    bool Ask(uint32_t cmd, const T& req) {
        return replies.AskFeature(feature, account, cmd, req);
    }
};

TEST(SevenDaysDevServer, TheLoginBundleCarriesTheCreationTimeTheGoalsAndTheServersAge) {
    Seven s;
    P::LOBBY2CLIENT_CharInfo info;
    s.feature.AddToCharInfo(s.account, info);
    // The data gives an age of 100 seconds but the message an absolute time, so the age is
    // subtracted from the present. The margin of 2 seconds allows for the clock moving on between
    // the two readings.
    EXPECT_NEAR(static_cast<double>(info.createtime()),
                static_cast<double>(Zel::DevServer::NowSeconds() - 100), 2);
    ASSERT_EQ(info.sevenday_size(), 3);
    EXPECT_EQ(info.sevenday(0).status(), 1u);
    // These values travel in a message of their own and so need the sink, whereas AddToCharInfo
    // fills a record that the caller owns.
    s.feature.AddToLoginBundle(s.account, s.replies.Sink());
    auto global = s.replies.Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF);
    ASSERT_TRUE(global);
    EXPECT_EQ(global->openservertime(), 90000u);
    EXPECT_EQ(global->merge_server_times(), 1u);
    ASSERT_EQ(global->halfbuy().halfbuyele_size(), 1);
    EXPECT_EQ(global->halfbuy().halfbuyele(0).number(), 30u);
    // The pack is split over two lists: halfbuy carries its sale count and goodlist its price.
    ASSERT_EQ(global->goodlist_size(), 1);
    EXPECT_EQ(global->goodlist(0).cost(0).sourcenum(), 60u);
}

TEST(SevenDaysDevServer, AClaimPaysTheChosenRewardOnceAndSendsTheGoalsNewState) {
    Seven s;
    P::CLIENT2LOBBYGetSevenRewardReq req;
    req.set_index(2);
    // The choice counts from zero: 1 takes the second reward of goal 2, hero 102, and leaves 101.
    req.set_choose(1);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_GET_SEVEN_REWARD_REQ, req));
    auto ret = s.replies.Last<P::LOBBY2CLIENTGetSevenRewardRet>(P::LOBBY2CLIENT_GET_SEVEN_REWARD_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->sources_size(), 1);
    EXPECT_EQ(ret->sources(0).sourceid(), 102u);
    auto ntf = s.replies.Last<P::LOBBY2CLIENTSevenNtf>(P::LOBBY2CLIENT_SEVEN_NTF);
    ASSERT_TRUE(ntf);
    // The changed goal comes first in the notice although it is second in the data. The claim has
    // moved its status from 1 to 2.
    EXPECT_EQ(ntf->seven(0).status(), 2u);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_GET_SEVEN_REWARD_REQ, req));
    // With the status no longer 1, the repeated claim is still answered, but with a refusal.
    EXPECT_EQ(s.replies.Last<P::LOBBY2CLIENTGetSevenRewardRet>(P::LOBBY2CLIENT_GET_SEVEN_REWARD_RET)->ret(),
              SevenDaysFeature::kNotReached);
}

TEST(SevenDaysDevServer, WhatClaimsAndPurchasesGiveGoesIntoTheAccountsStores) {
    Seven s;
    // This second Configure takes the place of the constructor's data: goal 3 now gives 3 pieces
    // per purchase, and goal 5 adds a reward of type 4.
    s.feature.Configure(nlohmann::json::parse(R"({"sevenDays": {
        "goals": [{"id": 1, "status": 1, "gives": [[1, 104, 50]]},
                  {"id": 2, "status": 1, "gives": [[3, 101, 1], [3, 102, 1]]},
                  {"id": 3, "num": 5, "price": 20, "gives": [[2, 125000101, 3]]},
                  {"id": 5, "status": 1, "gives": [[4, 7001, 1]]}],
        "halfPrice": [{"id": 4, "offer": 1, "get": [1, 103, 1000], "cost": [1, 104, 60]}]}})"));
    std::vector<std::string> events;
    s.feature.event = [&events](std::string line) { events.push_back(std::move(line)); };
    auto claim = [&s](uint32_t index, uint32_t choose) {
        P::CLIENT2LOBBYGetSevenRewardReq req;
        req.set_index(index);
        req.set_choose(choose);
        return s.Ask(P::CLIENT2LOBBY_GET_SEVEN_REWARD_REQ, req);
    };
    ASSERT_TRUE(claim(1, 0));
    // 90 + 50 = 140. Diamonds are reported by the character's base info update.
    EXPECT_EQ(s.account.character.diamonds, 140u);
    EXPECT_EQ(s.replies.Count(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE), 1u);
    ASSERT_TRUE(claim(2, 1));
    ASSERT_EQ(s.account.character.heroes.size(), 1u);
    EXPECT_EQ(s.account.character.heroes.front().templateId, 102u);
    // Replies pile up from one request to the next, so a count of 1 after two claims shows that
    // the hero was announced this way and the diamonds were not.
    EXPECT_EQ(s.replies.Count(P::LOBBY2CLIENT_SEND_THINGS_NTF), 1u);
    P::CLIENT2LOBBYSevenHalfBuyReq half;
    half.set_index(4);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_SEVEN_HALF_BUY_REQ, half));
    EXPECT_EQ(s.account.character.gold, 1000u);
    // 140 less the pack's 60.
    EXPECT_EQ(s.account.character.diamonds, 80u);
    // One piece is held beforehand, so the total differs from the amount bought: 1 + 2 x 3 = 7.
    // The two purchases cost 2 x 20 of the 80 diamonds.
    s.account.character.items[125000101] = 1;
    P::CLIENT2LOBBYBUYSevenOneInFour buy;
    buy.set_index(3);
    buy.set_buynum(2);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_BUYSEVENONEINFOUR, buy));
    EXPECT_EQ(s.account.character.items[125000101], 7u);
    EXPECT_EQ(s.account.character.diamonds, 40u);
    auto things = s.replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(things);
    ASSERT_EQ(things->items_size(), 1);
    // The message carries the new total of 7, not the 6 that were added.
    EXPECT_EQ(things->items(0).totalnum(), 7u);
    // Equipment is kept nowhere on the dev server: the claim still answers, and says what it left out.
    ASSERT_TRUE(claim(5, 0));
    EXPECT_EQ(s.replies.Last<P::LOBBY2CLIENTGetSevenRewardRet>(P::LOBBY2CLIENT_GET_SEVEN_REWARD_RET)->ret(),
              0u);
    // Stops here if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("keeps nowhere"), std::string::npos) << events.back();
}

TEST(SevenDaysDevServer, TheHalfPriceBuyPaysDiamondsOnceAndCountsTheSale) {
    Seven s;
    P::CLIENT2LOBBYSevenHalfBuyReq req;
    req.set_index(4);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_SEVEN_HALF_BUY_REQ, req));
    auto ret = s.replies.Last<P::LOBBY2CLIENTSevenHalfBuyRet>(P::LOBBY2CLIENT_SEVEN_HALF_BUY_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(s.account.character.diamonds, 30u);
    // The sale is published by sending the global notice again, with the data's 30 sales raised to
    // 31.
    EXPECT_EQ(s.replies.Last<P::LOBBY2CLIENTGlobalNtf>(P::LOBBY2CLIENT_GLOBAL_NTF)
                  ->halfbuy()
                  .halfbuyele(0)
                  .number(),
              31u);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_SEVEN_HALF_BUY_REQ, req));
    // The remaining 30 diamonds would not cover 60 either, so this code also shows that the
    // once-only limit is tested before the price.
    EXPECT_EQ(s.replies.Last<P::LOBBY2CLIENTSevenHalfBuyRet>(P::LOBBY2CLIENT_SEVEN_HALF_BUY_RET)->ret(),
              SevenDaysFeature::kSoldOut);
    EXPECT_EQ(s.account.character.diamonds, 30u);
}

TEST(SevenDaysDevServer, APurchaseIsRefusedBeyondItsLimitOrTheDiamonds) {
    struct Case {
        uint32_t count;
        uint32_t ret;
        uint32_t diamondsAfter;
    };
    // Two cost 40 and leave 50. Six would cost 120, more than the 90 held, yet the limit of 5 is
    // what refuses them, so it is tested first. Five are within the limit but cost 100. A count of
    // zero is refused with the limit's code.
    for (const Case& c : std::vector<Case>{{2, 0, 50},
                                           {6, SevenDaysFeature::kSoldOut, 90},
                                           {5, SevenDaysFeature::kShort, 90},
                                           {0, SevenDaysFeature::kSoldOut, 90}}) {
        // A new Seven for each case keeps the count and the diamonds of one purchase out of the
        // next.
        Seven s;
        P::CLIENT2LOBBYBUYSevenOneInFour req;
        req.set_index(3);
        req.set_choice(0);
        req.set_buynum(c.count);
        ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_BUYSEVENONEINFOUR, req));
        auto ret = s.replies.Last<P::LOBBY2CLIENTBUYSevenOneInFour>(P::LOBBY2CLIENT_BUYSEVENONEINFOUR);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret) << c.count;
        EXPECT_EQ(s.account.character.diamonds, c.diamondsAfter) << c.count;
    }
}

TEST(SevenDaysDevServer, TheContestAndTheConsumptionRankingAnswerTheirRequests) {
    Seven s;
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_GETMERGESERVERCOMPAREINFO_REQ,
                      P::CLIENT2Lobby_GetMergeServerCompareInfo_Req()));
    auto info = s.replies.Last<P::LOBBY2CLIENT_GetMergeServerCompareInfo_Ret>(
        P::LOBBY2CLIENT_GETMERGESERVERCOMPAREINFO_RET);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->server_compare_info_size(), 1);
    EXPECT_EQ(info->server_compare_info(0).first_rank_charname(), "Ann");
    P::CLIENT2Lobby_GetMergeServerCompareReward_Req claim;
    // The claim names the contest by its id, 11, and the reply returns the day that the data gives
    // for it.
    claim.set_id(11);
    claim.set_index(4);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_GETMERGESERVERCOMPAREREWARD_REQ, claim));
    auto got = s.replies.Last<P::LOBBY2CLIENT_GetMergeServerCompareReward_Ret>(
        P::LOBBY2CLIENT_GETMERGESERVERCOMPAREREWARD_RET);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ret(), 0u);
    EXPECT_EQ(got->day(), 1u);
    ASSERT_EQ(got->get_reward_indexs_size(), 1);
    P::CLIENT2LOBBY_ConsumeRank_Req rank;
    rank.set_actid(9001);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_CONSUMERANK_REQ, rank));
    auto ranking = s.replies.Last<P::LOBBY2CLIENT_ConsumeRank_Ret>(P::LOBBY2CLIENT_CONSUMERANK_RET);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->actid(), 9001u);
    ASSERT_EQ(ranking->rank_info_size(), 1);
    EXPECT_EQ(ranking->rank_info(0).charname(), "Ann");
    // The data has no ranking under this id: the request is still answered, but with a non-zero
    // ret.
    rank.set_actid(1);
    ASSERT_TRUE(s.Ask(P::CLIENT2LOBBY_CONSUMERANK_REQ, rank));
    EXPECT_NE(s.replies.Last<P::LOBBY2CLIENT_ConsumeRank_Ret>(P::LOBBY2CLIENT_CONSUMERANK_RET)->ret(), 0u);
}

}  // namespace
