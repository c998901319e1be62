// The dev server's fund purchase and month cards: the fund bought once for its diamonds, a card started by
// its credited payment and claimed once a server day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/ActivityFeature.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ActivityFeature;

// Checks the two paid parts of the activity feature: a fund bought with the account's diamonds,
// and a card started by a payment that reaches the feature through Paid instead of a request
// packet. Claim and BuyFund send a request and return the reply's code, so a test reads as a list
// of expected answers. Both purchases open claims that are refused afterwards as already got, and
// the account's diamonds show whether money really moved.
struct ActivityPagesDevServer : ::testing::Test, ZelTest::FeatureReplies {
    ActivityFeature feature;
    Zel::DevServer::DevAccount account;

    // The numbers the tests count with are here: the fund costs 1000 diamonds and a card pays 120
    // a day, written as the reward entry [1, 104, 120].
    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({"activities": [
            {"id": 9, "actype": 9, "values": [1, 30], "rewardGot": [0, 0], "getTimes": [1],
             "everyDoneValues": [0, 0], "rewards": [[[1, 104, 100]], [[1, 104, 200]]]},
            {"id": 15, "actype": 15}],
            "activityPay": {"rebateDiamonds": 1000, "cardDays": 30, "cardDaily": [[1, 104, 120]]}})"));
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(AskFeature(feature, account, cmd, req));
    }
    // Returns a value, so the ASSERT macros cannot be used here. A missing reply becomes
    // UINT32_MAX, which no test expects, and so shows up as a failed comparison in the caller.
    uint32_t Claim(uint32_t id, uint32_t row) {
        P::CLIENT2LOBBY_GetActivityReward_Req req;
        req.set_id(id);
        req.set_value(row);
        req.set_number(1);
        AskFeature(feature, account, P::CLIENT2LOBBY_GETACTIVITYREWARD_REQ, req);
        auto ret = Last<P::LOBBY2CLIENT_GetActivityReward_Ret>(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET);
        return ret ? ret->ret() : UINT32_MAX;
    }
    uint32_t BuyFund() {
        AskFeature(feature, account, P::CLIENT2LOBBY_BUYREBATE_REQ, P::CLIENT2LOBBY_BuyRebate_Req());
        auto ret = Last<P::LOBBY2CLIENT_BuyRebate_Ret>(P::LOBBY2CLIENT_BUYREBATE_RET);
        return ret ? ret->ret() : UINT32_MAX;
    }
};

TEST_F(ActivityPagesDevServer, TheFundIsBoughtOnceForItsDiamonds) {
    // One diamond short of the price of 1000, the closest amount that must still be refused.
    account.character.diamonds = 999;
    EXPECT_EQ(BuyFund(), ActivityFeature::kNoMoney);
    EXPECT_EQ(account.character.diamonds, 999u);
    // A refused purchase must not push an update either, or the client would be told of a change
    // that did not happen.
    EXPECT_EQ(Count(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF), 0u);
    account.character.diamonds = 1500;
    EXPECT_EQ(BuyFund(), 0u);
    // 1500 less the price of 1000.
    EXPECT_EQ(account.character.diamonds, 500u);
    auto ntf = Last<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->acts(0).value(), 1u);
    EXPECT_EQ(ntf->acts(0).everydonevalues(0), 1u);  // one buyer
    // With 500 diamonds left the account could not pay again anyway, yet the answer must be that
    // the fund is bought, not that money is lacking.
    EXPECT_EQ(BuyFund(), ActivityFeature::kBought);
    EXPECT_EQ(account.character.diamonds, 500u);
    EXPECT_EQ(Claim(9, 0), 0u);
    EXPECT_EQ(Claim(9, 0), ActivityFeature::kAlreadyGot);
}

TEST_F(ActivityPagesDevServer, APaidCardClaimsOnceADay) {
    // The activity exists, but without a card there is nothing to claim, so the answer is the one
    // for a missing row.
    EXPECT_EQ(Claim(15, 1), ActivityFeature::kNoSuchRow);  // not bought
    feature.Paid(account, 3301, 1, Sink());
    auto ntf = Last<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    ASSERT_TRUE(ntf);
    ASSERT_EQ(ntf->acts(0).card_size(), 1);
    EXPECT_EQ(ntf->acts(0).card(0).index(), 1u);
    EXPECT_EQ(Claim(15, 2), ActivityFeature::kNoSuchRow);  // another slot
    // Taken after the payment, so whatever the payment itself credited stays out of the sum and
    // the day's 120 is measured alone.
    const uint32_t before = account.character.diamonds;
    EXPECT_EQ(Claim(15, 1), 0u);
    EXPECT_EQ(account.character.diamonds, before + 120);
    EXPECT_EQ(Claim(15, 1), ActivityFeature::kAlreadyGot);
    EXPECT_EQ(account.character.diamonds, before + 120);
    // A goods that sells no card changes nothing.
    const size_t updates = Count(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF);
    // Compares counts because the update from the first payment has already been seen; looking for
    // a last update could not tell an old one from a new one.
    feature.Paid(account, 3001, 0, Sink());
    EXPECT_EQ(Count(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF), updates);
}

}  // namespace
