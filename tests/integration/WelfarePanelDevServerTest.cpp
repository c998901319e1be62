// The dev server's welfare panel, continued recharge and returning-player answers: each grant once, each
// refusal without a change, and the notices of the login bundle.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/RechargeFeature.h"
#include "devserver/features/RegressionFeature.h"
#include "devserver/features/WelfareFeature.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Replies = ZelTest::FeatureReplies;
using Zel::DevServer::WelfareFeature;

// The day of the month in UTC, from 1 to 31. The calendar checks turn it into a bit position, so
// it has to be the same day the feature uses.
uint32_t Today() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    return static_cast<uint32_t>(t.tm_mday);
}

// Each test passes its own settings, so this is a plain struct built in the test body rather than
// a gtest fixture.
struct Welfare {
    WelfareFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;
    explicit Welfare(const char* json) {
        feature.Configure(nlohmann::json::parse(json));
        account.accountId = 7;
        account.character.diamonds = 100;
        // The login bundle runs last, once the settings and the account are in place. Its notices
        // are therefore already among the replies when a test starts.
        feature.AddToLoginBundle(account, replies.Sink());
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(replies.AskFeature(feature, account, cmd, req));
    }
    // Type 1 signs today and is sent with day 0; type 2 makes up the given day. The answer is
    // returned by value, so an earlier one can still be compared after later requests.
    P::LOBBY2CLIENT_MonthSignIn_Ret Sign(uint32_t type, uint32_t day) {
        P::CLIENT2LOBBY_MonthSignIn_Req req;
        req.set_signtype(type);
        req.set_day(day);
        Ask(P::CLIENT2LOBBY_MONTHSIGNIN_REQ, req);
        return *replies.Last<P::LOBBY2CLIENT_MonthSignIn_Ret>(P::LOBBY2CLIENT_MONTHSIGNIN_RET);
    }
};

TEST(WelfarePanelDevServer, TodayIsSignedOnceAndAMakeUpNeedsAPastDayAndAnAllowance) {
    Welfare w(R"({"welfare": {"makeUps": 1, "calendarReward": [1, 103, 500]}})");
    auto info = w.replies.Last<P::LOBBY2CLIENT_SignInInfo_Ntf>(P::LOBBY2CLIENT_SIGNIN_INFO_NTF);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->monthsignvalue(), 0u);
    const uint32_t today = Today();
    auto first = w.Sign(1, 0);
    EXPECT_EQ(first.ret(), 0u);
    // The month is a bit mask with day 1 in the lowest bit. On the 10th, signing sets bit 9, which
    // is 512.
    EXPECT_EQ(first.monthsignvalue(), 1u << (today - 1));
    EXPECT_EQ(first.sources_size(), 1);
    EXPECT_EQ(w.Sign(1, 0).ret(), WelfareFeature::kSignedToday);
    // Today is no make-up day, nor is a day to come.
    EXPECT_EQ(w.Sign(2, today).ret(), WelfareFeature::kNoMakeUp);
    // On the 31st this asks for day 32, which must be refused in the same way.
    EXPECT_EQ(w.Sign(2, today + 1).ret(), WelfareFeature::kNoMakeUp);
    // Two past days are needed, one to use the allowance and one to be refused for lack of it. On
    // the 2nd, day 2 would be today and refused for another reason.
    if (today >= 3) {
        auto made = w.Sign(2, 1);
        EXPECT_EQ(made.ret(), 0u);
        // The make-up adds the bit of day 1 and keeps today's: on the 10th, 512 becomes 513.
        EXPECT_EQ(made.monthsignvalue(), (1u << (today - 1)) | 1u);
        auto used = w.replies.Last<P::LOBBY2CLIENT_RefershTimes_Ntf>(P::LOBBY2CLIENT_REFERSHTIMES_NTF);
        ASSERT_TRUE(used);
        EXPECT_EQ(used->value(), 1u);
        // The allowance of one is used up.
        auto refused = w.Sign(2, 2);
        EXPECT_EQ(refused.ret(), WelfareFeature::kNoMakeUp);
        EXPECT_EQ(refused.monthsignvalue(), made.monthsignvalue());
    }
}

TEST(WelfarePanelDevServer, RetrievalPaysTheDiamondsOfWhatIsLeftOnce) {
    // Each retrieve entry is an activity and its state, where 1 means already retrieved. Prices
    // are listed by activity, the first for activity 1.
    Welfare w(R"({"welfare": {"retrieve": [[1, 0], [2, 1], [4, 0]], "retrievePrice": [10, 20, 30, 40],
                  "retrieveReward": [1, 102, 1000]}})");
    auto states = w.replies.Last<P::LOBBY2CLIENT_RetrieveState_Ntf>(P::LOBBY2CLIENT_RETRIEVESTATE_NTF);
    ASSERT_TRUE(states);
    EXPECT_EQ(states->state_size(), 3);
    P::CLIENT2LOBBY_GetRetrieveReward_Req one;
    // Activity 2 is already retrieved, so asking for it alone is refused.
    one.set_retrieveactivity(2);
    one.set_method(0);
    w.Ask(P::CLIENT2LOBBY_GETRETRIEVEREWARD_REQ, one);
    EXPECT_NE(
        w.replies.Last<P::LOBBY2CLIENT_GetRetrieveReward_Ret>(P::LOBBY2CLIENT_GETRETRIEVEREWARD_RET)->ret(),
        0u);
    P::CLIENT2LOBBY_GetAllRetrieveReward_Req all;
    all.set_method(1);
    w.Ask(P::CLIENT2LOBBY_GETALLRETRIEVEREWARD_REQ, all);
    auto paid =
        w.replies.Last<P::LOBBY2CLIENT_GetAllRetrieveReward_Ret>(P::LOBBY2CLIENT_GETALLRETRIEVEREWARD_RET);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->ret(), 0u);
    // Activities 1 and 4 are left. They cost 10 and 40, so the 100 diamonds drop to 50.
    EXPECT_EQ(paid->sources_size(), 2);
    EXPECT_EQ(w.account.character.diamonds, 50u);
    // Nothing is left to retrieve, so the second request is refused and must not charge again.
    w.Ask(P::CLIENT2LOBBY_GETALLRETRIEVEREWARD_REQ, all);
    EXPECT_NE(
        w.replies.Last<P::LOBBY2CLIENT_GetAllRetrieveReward_Ret>(P::LOBBY2CLIENT_GETALLRETRIEVEREWARD_RET)
            ->ret(),
        0u);
    EXPECT_EQ(w.account.character.diamonds, 50u);
}

TEST(WelfarePanelDevServer, TooFewDiamondsRetrieveNothing) {
    // The sixth price belongs to activity 6: 500 diamonds against the 100 every Welfare account
    // starts with. The state must stay 0, so the activity can still be retrieved later.
    Welfare w(R"({"welfare": {"retrieve": [[6, 0]], "retrievePrice": [1, 1, 1, 1, 1, 500]}})");
    P::CLIENT2LOBBY_GetRetrieveReward_Req one;
    one.set_retrieveactivity(6);
    one.set_method(1);
    w.Ask(P::CLIENT2LOBBY_GETRETRIEVEREWARD_REQ, one);
    auto ret = w.replies.Last<P::LOBBY2CLIENT_GetRetrieveReward_Ret>(P::LOBBY2CLIENT_GETRETRIEVEREWARD_RET);
    EXPECT_EQ(ret->ret(), WelfareFeature::kNoDiamonds);
    EXPECT_EQ(ret->state().state(), 0u);
    EXPECT_EQ(w.account.character.diamonds, 100u);
}

TEST(WelfarePanelDevServer, SevenDayGiftsAndOfflineExperienceAreClaimedOnceUpToToday) {
    Welfare w(R"({"welfare": {"offline": {"seconds": 60, "exp": [0, 300]},
                  "sevenDay": {"today": 2, "rewards": [[1, 104, 10], [1, 104, 20], [1, 104, 30]]}}})");
    auto seven = w.replies.Last<P::LOBBY2CLIENT_SevenGifts_Ntf>(P::LOBBY2CLIENT_SEVENGIFTS_NTF);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->today(), 2u);
    P::CLIENT2LOBBY_SevenGifts_Req gift;
    // With today at 2, the requests are a due gift, the same gift again and one for a day to come.
    // The checks below count three answers and look at the last, the refusal of day 3.
    for (uint32_t day : {2u, 2u, 3u}) {
        gift.set_id(day);
        w.Ask(P::CLIENT2LOBBY_SEVENGIFTS_REQ, gift);
    }
    EXPECT_EQ(w.replies.Count(P::LOBBY2CLIENT_SEVENGIFTS_RET), 3u);
    EXPECT_NE(w.replies.Last<P::LOBBY2CLIENT_SevenGifts_Ret>(P::LOBBY2CLIENT_SEVENGIFTS_RET)->ret(), 0u);
    P::CLIENT2LOBBY_GetOfflineExp_Req offline;
    // The entry at index 0 holds no experience, so there is nothing to claim. Index 1 holds 300
    // and is granted.
    offline.set_index(0);
    w.Ask(P::CLIENT2LOBBY_GETOFFLINEEXP_REQ, offline);
    EXPECT_NE(w.replies.Last<P::LOBBY2CLIENT_GetOfflineExp_Ret>(P::LOBBY2CLIENT_GETOFFLINEEXP_RET)->ret(),
              0u);
    offline.set_index(1);
    w.Ask(P::CLIENT2LOBBY_GETOFFLINEEXP_REQ, offline);
    auto got = w.replies.Last<P::LOBBY2CLIENT_GetOfflineExp_Ret>(P::LOBBY2CLIENT_GETOFFLINEEXP_RET);
    EXPECT_EQ(got->ret(), 0u);
    EXPECT_EQ(got->state(), 1u);
}

TEST(RegressionDevServer, TheNoticeCarriesTheTasksAndAFinishedOneIsClaimedOnce) {
    Zel::DevServer::RegressionFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"regression": {"open": [2, 5], "seconds": 600,
        "tasks": [{"id": 101, "status": 1, "gives": [[1, 101, 500], [1, 104, 5]]}, {"id": 102, "status": 0}]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 3;
    Replies replies;
    feature.AddToLoginBundle(account, replies.Sink());
    auto ntf = replies.Last<P::LOBBY2CLIENT_ReturnSystem_Ntf>(P::LOBBY2CLIENT_RETURNSYSTEM_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->task_size(), 2);
    EXPECT_EQ(ntf->open_type_size(), 2);
    // The return period is as long as the configured seconds, whatever time the test runs at.
    EXPECT_EQ(ntf->end_time() - ntf->return_time(), 600u);
    P::CLIENT2LOBBY_GetReturnTaskReward_Req claim;
    // Task 102 is unfinished, the first claim of 101 is due and the second is a repeat. Only the
    // middle one may succeed, and the reply count of 2 picks it out below.
    for (uint32_t id : {102u, 101u, 101u}) {
        claim.set_id(id);
        claim.set_choose(0);
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETRETURNTASKREWARD_REQ, claim));
        auto ret =
            replies.Last<P::LOBBY2CLIENT_GetReturnTaskReward_Ret>(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET);
        ASSERT_TRUE(ret);
        if (id == 101 && replies.Count(P::LOBBY2CLIENT_GETRETURNTASKREWARD_RET) == 2) {
            EXPECT_EQ(ret->ret(), 0u);
            // Status 1 is finished and unclaimed; the claim moves it to 2, which is what makes the
            // repeat fail.
            EXPECT_EQ(ret->task().status(), 2u);
            EXPECT_EQ(ret->sources_size(), 2);
        } else {
            EXPECT_NE(ret->ret(), 0u) << id;
        }
    }
    // Without a regression section no notice is sent at all. An empty section is different: the
    // next test gets a notice from one.
    Zel::DevServer::RegressionFeature off;
    off.Configure(nlohmann::json::object());
    Replies none;
    off.AddToLoginBundle(account, none.Sink());
    EXPECT_EQ(none.Count(P::LOBBY2CLIENT_RETURNSYSTEM_NTF), 0u);
}

TEST(RegressionDevServer, OnlyTheUsersTheDataNamesComeBackAndABadListIsRefused) {
    struct Case {
        const char* data;
        const char* uid;
        bool returning;
    };
    // A list limits the return to the uids it names; with no list, every account counts as
    // returning. The notice is sent in all three cases and only its flag differs.
    for (const Case& c : {Case{R"({"regression": {"returning": ["back"]}})", "back", true},
                          Case{R"({"regression": {"returning": ["back"]}})", "local", false},
                          Case{R"({"regression": {}})", "local", true}}) {
        SCOPED_TRACE(std::string(c.data) + " " + c.uid);
        Zel::DevServer::RegressionFeature feature;
        feature.Configure(nlohmann::json::parse(c.data));
        Zel::DevServer::DevAccount account;
        account.accountId = 4;
        account.uid = c.uid;
        Replies replies;
        feature.AddToLoginBundle(account, replies.Sink());
        auto ntf = replies.Last<P::LOBBY2CLIENT_ReturnSystem_Ntf>(P::LOBBY2CLIENT_RETURNSYSTEM_NTF);
        ASSERT_TRUE(ntf);
        EXPECT_EQ(ntf->isreturn(), c.returning);
    }
    Zel::DevServer::RegressionFeature bad;
    // A single name outside a list and a number inside one are both refused while the settings are
    // read, before any login.
    EXPECT_THROW(bad.Configure(nlohmann::json::parse(R"({"regression": {"returning": "back"}})")),
                 std::runtime_error);
    EXPECT_THROW(bad.Configure(nlohmann::json::parse(R"({"regression": {"returning": [3]}})")),
                 std::runtime_error);
}

TEST(RechargeDevServer, APaymentRaisesTheVipExpAndLevel) {
    Zel::DevServer::RechargeFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"recharge": {"vipExp": [100, 300], "goods": [
        {"id": 1, "type": 1, "price": [1, 121, 600], "gives": [[1, 104, 120]]}]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 5;
    Replies replies;
    // The payment is reported to the feature directly, not as a client request, and its notices go
    // to the same sink.
    ASSERT_TRUE(feature.OnPayment(account, 1, replies.Sink()));
    auto update = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(update);
    // Both start at 0, so an attribute missing from the update fails the checks below.
    uint32_t exp = 0, level = 0;
    for (const auto& attr : update->attrlist()) {
        if (attr.attrtype() == P::CoinType_VipExp)
            exp = attr.attrval();
        if (attr.attrtype() == P::CoinType_VipLevel)
            level = attr.attrval();
    }
    // The experience follows the 120 diamonds the good gives, not its price of 600. It passes the
    // first threshold of 100 but not the second of 300, hence level 1.
    EXPECT_EQ(exp, 120u);
    EXPECT_EQ(level, 1u);
    EXPECT_EQ(account.character.vipLevel, 1u);
    EXPECT_EQ(account.character.diamonds, 120u);
    P::CLIENT2LOBBYContinueChargeChooseReq choose;
    // The settings hold only VIP thresholds and goods, nothing for the continued recharge, so the
    // choice is answered with a refusal.
    choose.set_choose(2);
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CONTINUE_CHARGE_CHOOSE_REQ, choose));
    EXPECT_EQ(
        replies.Last<P::LOBBY2CLIENTContinueChargeChooseRet>(P::LOBBY2CLIENT_CONTINUE_CHARGE_CHOOSE_RET)
            ->ret(),
        0u);
}

}  // namespace
