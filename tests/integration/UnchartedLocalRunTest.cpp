// The uncharted floors in the local run: the hub's uncharted card opens the mode; a new run is entered, the
// floors cleared before with 3 stars are swept, the third floor is fought in a real battle on a chosen
// difficulty, and back on the mode's screen the chest is opened and a buff bought before the next group.
// And the dev server's uncharted answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/UnchartedFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/ghost.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::UnchartedFeature;

// One client process plays the whole script, which is built in full before the start. The checks
// come afterwards, first on the client's output and then on the dev server's log.
TEST(UnchartedLocalRun, TheHubsCardLeadsToAFloorWonInBattleThenTheChestAndABuff) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps test processes that run at the same time in separate directories. The
    // removal that follows clears what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("zel-uncharted-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Both prefixes end in a slash, so control names are appended to them directly.
    const std::string u = "/Main/ui/uncharted/";
    const std::string m = u + "uncharted_main_view/core/";
    const std::string select = "/Main/ui/alert/select_view/core/btnConfirm";
    // Steps are one to a line. An until line names a control, and sometimes the text it must show,
    // such as "enemyName Keeper 1-1". It holds the script until the view or the server's answer
    // has arrived, so the next press has something to hit.
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card11\n"
        "until 30 " +
        m +
        "main/btnReset\nviews\n"
        "press " +
        m +
        "main/btnReset\n"
        "until 30 " +
        select + "\npress " + select +
        "\n"
        "until 30 " +
        m + "run/stages/stage0/enemyName Keeper 1-1\nviews\n";
    // The two floors cleared before are swept; the sweep screen closes once it is done.
    script += "press " + m +
              "run/btnSweep\n"
              "until 30 " +
              u +
              "uncharted_sweep_result_view/core/maxReach Sweep done\nscreen\n"
              "press " +
              u +
              "uncharted_sweep_result_view/core/btnClose\n"
              "until 30 " +
              m +
              "run/stages/stage2/currentMark\n"
              "press " +
              m +
              "run/stages/stage2\n"
              "until 30 " +
              u +
              "uncharted_choose_diff_view/core/diffs/diff0/btnFight\nviews\n"
              "press " +
              u +
              "uncharted_choose_diff_view/core/diffs/diff0/btnFight\n"
              "until 60 ui/battle/battle_view\n"
              "until 240 /Main/ui/battle/battle_result_view\nwait 3\n"
              "press /Main/ui/battle/battle_result_view/bg\n";
    // Back on the mode's screen at the stop: the free chest, then the rest given up, then a buff.
    script += "until 60 " + u +
              "uncharted_open_box_view/core/btnOpen\nviews\n"
              "press " +
              u +
              "uncharted_open_box_view/core/btnOpen\n"
              "until 30 /Main/ui/get_award/get_award_view/core/confirmBtn\n"
              "press /Main/ui/get_award/get_award_view/core/confirmBtn\n"
              "until 30 " +
              u +
              "uncharted_open_box_view/core/remain Openings left: 1\n"
              "press " +
              u +
              "uncharted_open_box_view/core/btnClose\n"
              "until 30 " +
              select + "\npress " + select +
              "\n"
              "until 30 " +
              u +
              "uncharted_buy_buff_view/core/buffs/buff1\nviews\n"
              "press " +
              u +
              "uncharted_buy_buff_view/core/buffs/buff1\n"
              "press " +
              u +
              "uncharted_buy_buff_view/core/btnConfirm\n"
              "until 30 " +
              m + "run/stages/stage0/name Floor 4\nviews\n";
    // The client's data goes in a subdirectory of the test's own directory, and the dev server's
    // log is read back from the same place further down.
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 240);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // The order matters as much as the presence of each entry. Where a step waited for a text, the
    // quoted entry is the path, a space and that text, exactly as the script gave it.
    TestSupport::ExpectInOrder(
        out, {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card11",
              "ui/uncharted/uncharted_main_view", "shown \"" + m + "run/stages/stage0/enemyName Keeper 1-1\"",
              "shown \"" + u + "uncharted_sweep_result_view/core/maxReach Sweep done\"",
              "ui/uncharted/uncharted_choose_diff_view", "shown \"ui/battle/battle_view\"",
              "shown \"/Main/ui/battle/battle_result_view\"", "ui/uncharted/uncharted_open_box_view",
              "shown \"" + u + "uncharted_open_box_view/core/remain Openings left: 1\"",
              "ui/uncharted/uncharted_buy_buff_view", "shown \"" + m + "run/stages/stage0/name Floor 4\""});
    // The log lives inside the directory, so it has to be read before the removal at the end.
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // Control names count from 0 and the log counts from 1: stage2 is floor 3, diff0 is difficulty
    // 1 and buff1 is buff 2. After the buff the screen shows the next group, where stage0 is floor
    // 4.
    TestSupport::ExpectInOrder(
        dev, {"uncharted: run entered, entry 1", "uncharted: sweep of 2 floors to floor 2",
              "uncharted: floor 3 on difficulty 1 fought", "uncharted: floor 3 won with 1 stars",
              "uncharted: chest opened, 1 of 2", "uncharted: buff 2 bought"});
    // With an error code the removal reports a failure instead of throwing, so a leftover file
    // cannot fail the test. Failed EXPECT checks above do not return, so the cleanup still runs
    // after them.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct UnchartedDevServer : ::testing::Test {
    // The feature is called in the test's own process, without a client. gtest builds a new
    // fixture for each test, so runs, stars and tries do not carry over from one to the next.
    UnchartedFeature feature;
    Zel::DevServer::DevAccount account;
    ZelTest::FeatureReplies replies;

    void SetUp() override {
        // The numbers are picked so that each limit can be reached in a few requests: one free
        // entry, one free and one paid chest opening, one buff within reach and one too dear, and
        // one elite boss open with the next still locked.
        feature.Configure(nlohmann::json::parse(R"({"uncharted": {"floors": 6, "freeEntries": 1, "boxMax": 2,
            "boxFree": 1, "boxPrices": [10], "buffs": {"1": 2, "2": 50}, "eliteLimits": [3, 6], "eliteFree": 1,
            "best": [3, 3, 1]}})"));
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.heroes = {{101, 12, 5}, {105, 8, 3}};
        // Less than the 10 diamonds of a paid chest opening, which the refusal in the run test
        // depends on.
        account.character.diamonds = 5;
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // to its own checks of the reply.
        ASSERT_TRUE(replies.AskFeature(feature, account, cmd, req));
    }
    template <class T>
    T Last(uint32_t cmd) {
        // Tests ask the same command several times, so this has to be read right after the request
        // it belongs to.
        return replies.Expect<T>(cmd);
    }
    // The answer is not checked here, so the helper also serves for an entry that is expected to
    // be refused.
    void Enter() {
        P::CLIENT2LOBBY_ChooseSecretHole_Req req;
        req.set_enterorquit(1);
        req.set_id(1);
        Ask(P::CLIENT2LOBBY_CHOOSESECRETHOLE_REQ, req);
    }
    // The result is sent whatever the attack was answered, so a refused attack is followed by a
    // result too. The result holds only the win flag; floor and difficulty have to come from the
    // attack before it.
    void Fight(uint32_t floor, uint32_t choose, bool win) {
        P::CLIENT2LOBBY_AttackSecretHole_Req attack;
        attack.set_id(1);
        attack.set_floor(floor);
        attack.set_choose(choose);
        Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLE_REQ, attack);
        P::CLIENT2LOBBY_AttackSecretHoleResult_Req result;
        result.set_iswin(win);
        Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLERESULT_REQ, result);
    }
};

// The steps build on each other: stars come from the sweep and the win, the buff is paid with
// them, and the purchase opens floor 4. Moving a step changes the numbers expected after it.
TEST_F(UnchartedDevServer, ARunSweepsFightsStopsAtTheGroupAndSpendsStars) {
    Ask(P::CLIENT2LOBBY_GETSECRETHOLEINFO_REQ, P::CLIENT2LOBBY_GetSecretHoleInfo_Req());
    auto info = Last<P::LOBBY2CLIENT_GetSecretHoleInfo_Ret>(P::LOBBY2CLIENT_GETSECRETHOLEINFO_RET);
    // Id 0 means that no run is open. The 7 stars are the sum of the configured best results, 3 +
    // 3 + 1.
    EXPECT_EQ(info.currid(), 0u);
    EXPECT_EQ(info.totalstar(), 7u);
    Enter();
    // The counter shows entries used, so the single free one is now spent.
    EXPECT_EQ(Last<P::LOBBY2CLIENT_RefershTimes_Ntf>(P::LOBBY2CLIENT_REFERSHTIMES_NTF).value(), 1u);
    Ask(P::CLIENT2LOBBY_SWEEPSECRETHOLE_REQ, P::CLIENT2LOBBY_SweepSecretHole_Req());
    auto sweep = Last<P::LOBBY2CLIENT_SweepSecretHole_Ret>(P::LOBBY2CLIENT_SWEEPSECRETHOLE_RET);
    ASSERT_EQ(sweep.item_size(), 2) << "floor 3 has 1 star";
    EXPECT_EQ(sweep.floor(), 2u);
    // The sweep has already passed floor 2, so floor 3 is next and this attack is refused. The
    // result sent after it must not move the run either, or the fight on floor 3 below would fail.
    Fight(2, 1, true);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_AttackSecretHole_Ret>(P::LOBBY2CLIENT_ATTACKSECRETHOLE_RET).ret(),
              UnchartedFeature::kNotThisFloor);
    // Difficulty 2 is worth 2 stars. With the 3 + 3 of the swept floors that makes the 8 expected
    // below.
    Fight(3, 2, true);
    auto won = Last<P::LOBBY2CLIENT_AttackSecretHoleResult_Ret>(P::LOBBY2CLIENT_ATTACKSECRETHOLERESULT_RET);
    EXPECT_EQ(won.floor(), 3u);
    EXPECT_EQ(won.floor_star(), 2u);
    EXPECT_EQ(won.stars(), 8u);
    EXPECT_EQ(won.buff_size(), 2);
    EXPECT_TRUE(won.has_goods());
    // At the stop the finished group is the one on screen.
    Ask(P::CLIENT2LOBBY_GETSECRETHOLEROBOT_REQ, P::CLIENT2LOBBY_GetSecretHoleRobot_Req());
    auto robots = Last<P::LOBBY2CLIENT_GetSecretHoleRobot_Ret>(P::LOBBY2CLIENT_GETSECRETHOLEROBOT_RET);
    // The group is named by its first floor, so floors 1 to 3 are reported as 1, even though floor
    // 3 has just been won. Nine robots make three for each floor.
    EXPECT_EQ(robots.floor(), 1u);
    EXPECT_EQ(robots.robot_size(), 9);
    Ask(P::CLIENT2LOBBY_OPENSECRETHOLEBOX_REQ, P::CLIENT2LOBBY_OpenSecretHoleBox_Req());
    EXPECT_EQ(Last<P::LOBBY2CLIENT_OpenSecretHoleBox_Ret>(P::LOBBY2CLIENT_OPENSECRETHOLEBOX_RET).boxtimes(),
              1u);
    // The limit of two openings would still allow this one. Only the price stands in the way,
    // because the free opening is used up.
    Ask(P::CLIENT2LOBBY_OPENSECRETHOLEBOX_REQ, P::CLIENT2LOBBY_OpenSecretHoleBox_Req());
    EXPECT_EQ(Last<P::LOBBY2CLIENT_OpenSecretHoleBox_Ret>(P::LOBBY2CLIENT_OPENSECRETHOLEBOX_RET).ret(),
              UnchartedFeature::kNoBox)
        << "5 diamonds for a 10-diamond opening";
    P::CLIENT2LOBBY_BuySecretHoleBuff_Req buff;
    // Buff 2 costs 50 stars against the 8 in hand. The refusal must leave the stars and the stop
    // as they are, since buff 1 is bought next for 2, leaving 6.
    buff.set_buffid(2);
    Ask(P::CLIENT2LOBBY_BUYSECRETHOLEBUFF_REQ, buff);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_BuySecretHoleBuff_Ret>(P::LOBBY2CLIENT_BUYSECRETHOLEBUFF_RET).ret(),
              UnchartedFeature::kTooFewStars);
    buff.set_buffid(1);
    Ask(P::CLIENT2LOBBY_BUYSECRETHOLEBUFF_REQ, buff);
    auto bought = Last<P::LOBBY2CLIENT_BuySecretHoleBuff_Ret>(P::LOBBY2CLIENT_BUYSECRETHOLEBUFF_RET);
    EXPECT_EQ(bought.ret(), 0u);
    EXPECT_EQ(bought.stars(), 6u);
    // The next fight carries the bought buff on the player's side; a lost floor ends the run.
    P::CLIENT2LOBBY_AttackSecretHole_Req attack;
    attack.set_id(1);
    attack.set_floor(4);
    attack.set_choose(1);
    Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLE_REQ, attack);
    auto start = Last<P::LOBBY2CLIENT_AttackSecretHole_Ret>(P::LOBBY2CLIENT_ATTACKSECRETHOLE_RET);
    ASSERT_EQ(start.ret(), 0u);
    // Exactly one buff shows that the refused buff 2 was not added beside the bought one.
    ASSERT_EQ(start.self().secrethole_buff_size(), 1);
    EXPECT_EQ(start.enemy().hero_size(), 2);
    P::CLIENT2LOBBY_AttackSecretHoleResult_Req lost;
    lost.set_iswin(false);
    Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLERESULT_REQ, lost);
    Ask(P::CLIENT2LOBBY_GETSECRETHOLEINFO_REQ, P::CLIENT2LOBBY_GetSecretHoleInfo_Req());
    info = Last<P::LOBBY2CLIENT_GetSecretHoleInfo_Ret>(P::LOBBY2CLIENT_GETSECRETHOLEINFO_RET);
    // The loss on floor 4 closes the run, so the id is back to 0, while the last floor stays at 3,
    // the last one won.
    EXPECT_EQ(info.currid(), 0u);
    EXPECT_EQ(info.last_floor(), 3u);
    Enter();
    EXPECT_EQ(Last<P::LOBBY2CLIENT_ChooseSecretHole_Ret>(P::LOBBY2CLIENT_CHOOSESECRETHOLE_RET).ret(),
              UnchartedFeature::kNoEntries)
        << "one entry a day";
}

// An account the data names in openRuns starts inside its day's first run: the info shows the run, and a
// second entry costs nothing more; another account starts outside.
TEST(UnchartedDevServerData, AnOpenRunAccountStartsInsideItsFirstRun) {
    for (const auto& [uid, inRun] : {std::pair{"local", true}, std::pair{"other", false}}) {
        SCOPED_TRACE(uid);
        // Both accounts use account id 9, so a new feature for each pass keeps the first one's run
        // away from the second. The names in openRuns are matched against the uid.
        UnchartedFeature feature;
        feature.Configure(
            nlohmann::json::parse(R"({"uncharted": {"freeEntries": 1, "openRuns": ["local"]}})"));
        Zel::DevServer::DevAccount account;
        account.accountId = 9;
        account.uid = uid;
        ZelTest::FeatureReplies replies;
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETSECRETHOLEINFO_REQ,
                                       P::CLIENT2LOBBY_GetSecretHoleInfo_Req()));
        auto info =
            replies.Expect<P::LOBBY2CLIENT_GetSecretHoleInfo_Ret>(P::LOBBY2CLIENT_GETSECRETHOLEINFO_RET);
        EXPECT_EQ(info.currid(), inRun ? 1u : 0u);
        P::CLIENT2LOBBY_ChooseSecretHole_Req enter;
        enter.set_enterorquit(1);
        enter.set_id(1);
        // The local account is already inside its run and the other one spends its free entry
        // here. Both must end in run 1 with code 0.
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CHOOSESECRETHOLE_REQ, enter));
        auto entered =
            replies.Expect<P::LOBBY2CLIENT_ChooseSecretHole_Ret>(P::LOBBY2CLIENT_CHOOSESECRETHOLE_RET);
        EXPECT_EQ(entered.ret(), 0u);
        EXPECT_EQ(entered.currid(), 1u);
    }
}

TEST(UnchartedDevServerData, OpenRunsMustNameAccounts) {
    UnchartedFeature feature;
    // A plain string is refused even though it holds a valid name, and so is a list with a number
    // in it. The JSON library's own exceptions do not derive from runtime_error, so the feature
    // has to check the types itself.
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"uncharted": {"openRuns": "local"}})")),
                 std::runtime_error);
    EXPECT_THROW(feature.Configure(nlohmann::json::parse(R"({"uncharted": {"openRuns": [1]}})")),
                 std::runtime_error);
}

// No run is entered here: elite fights depend on the floors cleared before and on their own tries.
// The limits 3 and 6 belong to bosses 1 and 2, and the data has three cleared floors.
TEST_F(UnchartedDevServer, EliteBossesOpenByFloorsAndTries) {
    P::CLIENT2LOBBY_AttackSecretHoleElite_Req attack;
    attack.set_eliteid(1);
    Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLEELITE_REQ, attack);
    EXPECT_EQ(
        Last<P::LOBBY2CLIENT_AttackSecretHoleElite_Ret>(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET).ret(), 0u)
        << "3 floors cleared before";
    P::CLIENT2LOBBY_AttackSecretHoleResultElite_Req result;
    result.set_eliteid(1);
    result.set_iswin(true);
    Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLERESULTELITE_REQ, result);
    auto won = Last<P::LOBBY2CLIENT_AttackSecretHoleResultElite_Ret>(
        P::LOBBY2CLIENT_ATTACKSECRETHOLERESULTELITE_RET);
    EXPECT_EQ(won.passsecretholeelitemaxid(), 1u);
    // Boss 1 is still open, so this refusal comes from the one free try being spent.
    Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLEELITE_REQ, attack);
    EXPECT_EQ(
        Last<P::LOBBY2CLIENT_AttackSecretHoleElite_Ret>(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET).ret(),
        UnchartedFeature::kNoEliteTries);
    // A bought try rules out missing tries as the reason for the next refusal. What remains is the
    // floor limit of boss 2, with 3 floors cleared of 6.
    P::CLIENT2LOBBY_BuyPriceTimes_Req buy;
    buy.set_type(P::ePriceType_SecretHoleEliteTimes);
    Ask(P::CLIENT2LOBBY_BUYPRICETIMES_REQ, buy);
    attack.set_eliteid(2);
    Ask(P::CLIENT2LOBBY_ATTACKSECRETHOLEELITE_REQ, attack);
    EXPECT_EQ(
        Last<P::LOBBY2CLIENT_AttackSecretHoleElite_Ret>(P::LOBBY2CLIENT_ATTACKSECRETHOLEELITE_RET).ret(),
        UnchartedFeature::kEliteLocked)
        << "6 floors needed";
    // The character info must carry the same highest beaten boss as the fight's answer did.
    P::LOBBY2CLIENT_CharInfo charInfo;
    feature.AddToCharInfo(account, charInfo);
    EXPECT_EQ(charInfo.passsecretholeelitemaxid(), 1u);
}

TEST(UnchartedDevServerData, MalformedSettingsAreRefused) {
    // One bad value at a time: 4 floors do not divide into groups of three, 4 stars exceed the 3 a
    // floor can give, buffs must be an object keyed by id, and the section itself must be an
    // object.
    for (const char* bad : {R"({"uncharted": {"floors": 4}})", R"({"uncharted": {"best": [4]}})",
                            R"({"uncharted": {"buffs": [1]}})", R"({"uncharted": 3})"}) {
        UnchartedFeature feature;
        EXPECT_THROW(feature.Configure(nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
