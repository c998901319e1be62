// The dev server's guide progress: what the character message carries and what a progress request stores.
#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "devserver/features/GuideFeature.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/storage.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::DevAccount;
using Zel::DevServer::GuideFeature;

// Every account made here has the same account id, so where a test gets different results for
// accounts, they come from the uid or from what the test sets afterwards.
DevAccount Account(const std::string& uid) {
    DevAccount a;
    a.uid = uid;
    a.accountId = 1001;
    a.hasCharacter = true;
    return a;
}

// Reads the progress the way a client receives it at login, from a fresh character message, so it
// shows what the feature has stored and not what a reply claimed.
uint32_t LoginProgress(GuideFeature& feature, const DevAccount& account) {
    P::LOBBY2CLIENT_CharInfo info;
    feature.AddToCharInfo(account, info);
    return info.newprogress();
}

TEST(GuideDevServer, PreparedAccountsAreDoneAndNewOnesStartTheTutorial) {
    GuideFeature feature;
    // The three accounts cover the order of choice: a step named for the account in the guide data
    // wins, as 400 does for fresh; a prepared account without one counts as done; an account the
    // data does not know gets newAccount, here 0.
    feature.Configure(nlohmann::json::parse(
        R"({"accounts": {"local": {}, "fresh": {}}, "guide": {"newAccount": 0, "accounts": {"fresh": 400}}})"));
    EXPECT_EQ(LoginProgress(feature, Account("local")), GuideFeature::kDone);
    EXPECT_EQ(LoginProgress(feature, Account("fresh")), 400u);
    EXPECT_EQ(LoginProgress(feature, Account("newcomer")), 0u);
}

TEST(GuideDevServer, AProgressRequestIsStoredAndAnswered) {
    GuideFeature feature;
    // Data without a guide section is valid.
    feature.Configure(nlohmann::json::object());
    DevAccount account = Account("neo");
    ZelTest::FeatureReplies replies;
    P::CLIENT2LOBBYProgressReq step;
    step.set_newprogress(300);
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_PROGRESS_REQ, step));
    P::CLIENT2LOBBYProgressReq leave;
    leave.set_leavepoint(60000102);
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_PROGRESS_REQ, leave));
    // A leave point alone keeps the stored step.
    EXPECT_EQ(LoginProgress(feature, account), 300u);
    auto answer = replies.Last<P::LOBBY2CLIENTProgressRet>(P::LOBBY2CLIENT_PROGRESS_RET);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ret(), 0u);
    EXPECT_EQ(answer->leavepoint(), 60000102u);
    // The last request carried only a leave point, so the 300 in its answer comes from the stored
    // progress.
    EXPECT_EQ(answer->newprogress(), 300u);
    EXPECT_EQ(replies.Count(P::LOBBY2CLIENT_PROGRESS_RET), 2u);
    // Another command must be left to other features; the body is only a filler.
    EXPECT_FALSE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CREATE_CHAR_REQ, step));
}

// The notices go to the accounts the data names, once their character has the level, once a run.
TEST(GuideDevServer, TheFirstWeaponAndHeroGiftNoticesGoOnceAtTheirLevel) {
    struct Case {
        const char* uid;
        uint32_t level;
        size_t weapons, gifts;
    };
    // The level bound is inclusive: 11 gets nothing where 12 is asked for, and 12 gets the notice.
    // The last row shows that a high level alone is not enough if the data does not name the
    // account.
    const Case cases[] = {{"weapon", 11, 0, 0},
                          {"weapon", 12, 1, 0},
                          {"gift", 12, 0, 1},
                          {"both", 12, 1, 1},
                          {"local", 30, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " at " + std::to_string(c.level));
        // The feature remembers which notices it has sent, so each row needs its own.
        GuideFeature feature;
        feature.Configure(nlohmann::json::parse(
            R"({"guide": {"notices": {"weapon": {"firstWeapon": 12}, "gift": {"heroGift": 5},
                                      "both": {"firstWeapon": 12, "heroGift": 12}}}})"));
        DevAccount account = Account(c.uid);
        account.character.level = c.level;
        ZelTest::FeatureReplies replies;
        feature.AddToLoginBundle(account, replies.Sink());
        // The second login bundle of the same run must add nothing, so the counts below stay at
        // one at most.
        feature.AddToLoginBundle(account, replies.Sink());
        EXPECT_EQ(replies.Count(P::LOBBY2CLIENT_GETFIRSTWEAPON_NTF), c.weapons);
        EXPECT_EQ(replies.Count(P::LOBBY2CLIENT_NEWHANDPROGRESS_RET), c.gifts);
        if (c.gifts) {
            auto gift =
                replies.Last<P::LOBBY2CLIENT_NewHandProgress_NTF>(P::LOBBY2CLIENT_NEWHANDPROGRESS_RET);
            ASSERT_TRUE(gift);
            EXPECT_EQ(gift->type(), P::ENewHandProgressType_TwoHeroItem);
        }
    }
}

// Each case breaks one level of the data: the section, the starting step, the notices, one
// account's entry, and a level inside it. The type is part of the check, since the JSON library's
// own exceptions do not derive from std::runtime_error and would fail the test if they came
// through unconverted.
TEST(GuideDevServer, BadDataIsRefusedWithItsReason) {
    GuideFeature feature;
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"guide": []})")), std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"guide": {"newAccount": -1}})")),
                 std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"guide": {"notices": []}})")),
                 std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"guide": {"notices": {"a": 3}}})")),
                 std::runtime_error);
    EXPECT_THROW(
        feature.Configure(nlohmann::json::parse(R"({"guide": {"notices": {"a": {"firstWeapon": "x"}}}})")),
        std::runtime_error);
}

}  // namespace
