// The dev server's activity answers: the list from the data file, claims granted once with the mark pushed,
// and the auction list and buy.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/DevServer.h"
#include "devserver/features/ActivityFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ActivityFeature;

// Hands request packets straight to the activity feature and checks both the replies and the
// account it changes. Each fixture test starts from the small data set in SetUp, sends requests
// through Ask or Claim, then picks replies out by packet id with Last. The feature and the account
// live through a whole test, so the order of requests matters: a repeated claim or buy has to see
// the one before it. The closing test needs no account and checks that bad data is turned away by
// Configure.
struct ActivityDevServer : ::testing::Test, ZelTest::FeatureReplies {
    ActivityFeature feature;
    Zel::DevServer::DevAccount account;

    // The arrays of an activity run in parallel by row: row 0 of activity 1 pairs the value 60
    // with a reward of 2 of item 5001. Activity 2 backs the auction test, and its limit is the 3
    // in everyValues.
    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({"activities": [
            {"id": 1, "actype": 1, "name": "Pay", "values": [60, 300], "rewardGot": [0, 0], "value": 60,
             "rewards": [[[2, 5001, 2]], [[1, 104, 100]]]},
            {"id": 2, "actype": 39, "values": [10], "everyValues": [3], "getTimes": [0],
             "rewards": [[[2, 5001, 1]]], "values2": [[[1, 104, 10]]]}]})"));
    }
    // An ASSERT inside a helper leaves the helper and not the test, so a test still has to check
    // the reply it reads afterwards.
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(AskFeature(feature, account, cmd, req));
    }
    // The row travels in the request's value field. For a share activity that same field carries
    // the share's value instead, as the cases of ids 4 and 5 below show.
    void Claim(uint32_t id, uint32_t row) {
        P::CLIENT2LOBBY_GetActivityReward_Req req;
        req.set_id(id);
        req.set_value(row);
        req.set_number(1);
        Ask(P::CLIENT2LOBBY_GETACTIVITYREWARD_REQ, req);
    }
};

TEST_F(ActivityDevServer, ListComesFromTheDataFileShownNow) {
    Ask(P::CLIENT2LOBBY_GETACTIVITYDATA_REQ, P::CLIENT2LOBBY_GetActivityData_Req());
    auto ret = Last<P::LOBBY2CLIENT_GetActivityData_Ret>(P::LOBBY2CLIENT_GETACTIVITYDATA_RET);
    ASSERT_TRUE(ret);
    ASSERT_EQ(ret->acts_size(), 2);
    EXPECT_EQ(ret->acts(0).values_size(), 2);
    // The data gives no dates, so the feature itself has to supply a display window that is not
    // empty.
    EXPECT_LT(ret->acts(0).showbegintime(), ret->acts(0).showendtime());
    EXPECT_EQ(ret->acts(0).name_l().str(), "Pay");
}

TEST_F(ActivityDevServer, AClaimGrantsItsRowOnceAndPushesTheMark) {
    Claim(1, 0);
    auto ret = Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->sources_size(), 1);
    EXPECT_EQ(account.character.items[5001], 2u);
    // The claim's reply is not enough for the client's list: the changed activity is pushed as
    // well, with its row marked as got.
    auto ntf = Last<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    ASSERT_TRUE(ntf);
    ASSERT_EQ(ntf->acts_size(), 1);
    EXPECT_EQ(ntf->acts(0).rewardgot(0), 1u);
    Claim(1, 0);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET)->ret(),
              ActivityFeature::kAlreadyGot);
    // Still 2 and not 4, so the refused claim paid nothing.
    EXPECT_EQ(account.character.items[5001], 2u);
    // Activity 1 has rows 0 and 1, so row 9 lies past the end and must get its own code rather
    // than the one for a claimed row.
    Claim(1, 9);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET)->ret(),
              ActivityFeature::kNoSuchRow);
}

TEST_F(ActivityDevServer, AuctionBuyWithinTheOwnLimit) {
    P::CLIENT2LOBBYBUY_BuyAuction_Req buy;
    // The request names an index and no activity; the reply's activity id 2 shows that the feature
    // found the auction's activity by itself.
    buy.set_index(0);
    buy.set_buynum(2);
    Ask(P::CLIENT2LOBBY_BUY_AUCTION_SELF, buy);
    auto ret = Last<P::LOBBY2CLIENT_Buy_Auction_Ret>(P::LOBBY2CLIENT_BUY_AUCTION_SELF);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->activityid(), 2u);
    Ask(P::CLIENT2LOBBY_BUY_AUCTION_SELF, buy);  // 4 of a limit of 3
    EXPECT_EQ(Last<P::LOBBY2CLIENT_Buy_Auction_Ret>(P::LOBBY2CLIENT_BUY_AUCTION_SELF)->ret(), 360u);
    Ask(P::CLIENT2LOBBY_GET_LIST_SELF, P::CLIENT2LOBBYBUY_GetAuctionList_Req());
    auto list = Last<P::LOBBY2CLIENT_Auction_Info_Ret>(P::LOBBY2CLIENT_GET_LIST_SELF);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->buynum_size(), 1);
    // The refused buy is not cut down to the one piece left: the count stays at the first 2
    // instead of rising to 3.
    EXPECT_EQ(list->buynum(0), 2u);
}

TEST_F(ActivityDevServer, AShareIsClaimedByItsValueAndASingleExchangeWithinItsStock) {
    // Replaces the fixture's data for this test. Activity 4 is claimed by value: 11 is its first
    // entry, with share mark 0, and 12 its second, with share mark 1.
    feature.Configure(nlohmann::json::parse(R"({"activities": [
        {"id": 4, "actype": 4, "values": [11, 12], "shareValues": [0, 1], "rewards": [[[1, 104, 5]], [[1, 104, 6]]]},
        {"id": 5, "actype": 21, "globalLimit": [10, 0], "playerLimit": [1, 0],
         "values2": [[[1, 103, 100]]], "rewards": [[[2, 5001, 1]]]}]})"));
    struct Case {
        uint32_t id, value, ret;
    };
    // The cases share one account and run in this order, so each repeated pair relies on the
    // accepted claim just above it.
    const Case cases[] = {
        {4, 11, ActivityFeature::kNoSuchRow},  // not shared yet
        {4, 12, 0},
        {4, 12, ActivityFeature::kAlreadyGot},
        {5, 0, 0},
        {5, 0, ActivityFeature::kAlreadyGot},  // the player's one exchange is used
    };
    for (const Case& c : cases) {
        Claim(c.id, c.value);
        auto ret = Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), c.ret) << c.id << " " << c.value;
    }
    auto ntf = Last<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    ASSERT_TRUE(ntf);
    ASSERT_EQ(ntf->acts_size(), 1);
    ASSERT_EQ(ntf->acts(0).playeritemlimit_size(), 1);
    // Two exchanges were asked and one went through, so both counters stand at 1: the player's own
    // limit of 1 is full while the global one still has 9 of 10 left.
    EXPECT_EQ(ntf->acts(0).playeritemlimit(0).got(), 1u);
    EXPECT_EQ(ntf->acts(0).globalitemlimit(0).got(), 1u);
}

TEST(ActivityDevServerData, MalformedActivitiesAreRefused) {
    ActivityFeature feature;
    // The JSON library's own exceptions do not derive from std::runtime_error, so a type error
    // escaping from it would fail these checks. Configure has to detect the bad shape and throw by
    // itself. Here it is an object where a list belongs.
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"activities": {}})")), std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"activities": [{"id": 1}]})")),
                 std::runtime_error);
    // A reward entry has three numbers in the valid data above; this one has two.
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"activities": [{"id": 1, "actype": 1,
        "rewards": [[[1, 2]]]}]})")),
                 std::runtime_error);
    // The player limit is a pair in the valid data, such as [1, 0]; a single number is refused.
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"activities": [{"id": 1, "actype": 21,
        "playerLimit": [1]}]})")),
                 std::runtime_error);
}

}  // namespace
