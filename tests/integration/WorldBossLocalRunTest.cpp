// The world boss in the local run: the hub's world-boss card opens the mode at its list; the detail of the
// player's own boss shows its escape time and tokens, and an attack is fought in a real battle whose end
// request carries the harm; the end reply's harm shows on the result screen, and leaving it opens the mode
// again. And the dev server's world-boss answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/WorldBossFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::WorldBossFeature;

// Drives the client through one script of press and until lines, then judges the run by two logs:
// what the client pressed and saw, and what the dev server did. The script has to follow the
// screens in the order the game opens them, because each press needs its target to be on screen
// already; that is why an until usually stands before it.
TEST(WorldBossLocalRun, TheHubsCardLeadsToABossAttackedInBattleAndTheHarmIsReported) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps two runs at the same time out of each other's folder. Removing the
    // folder first drops what an earlier run with the same id left, so the account starts fresh
    // and the counts below (6/6 tokens, 120 exploits) hold.
    const fs::path dir = fs::temp_directory_path() / ("zel-worldboss-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string u = "/Main/ui/world_boss/";
    const std::string m = u + "world_boss_main_view/core/";
    const std::string d = u + "world_boss_detail_view/core/";
    const std::string e = u + "exploit_reward_view/core/scrollView/grid/";
    const std::string shop = "/Main/ui/shop/shop_view/core/goods/scrollView/grid/good0/";
    // Leaving the result screen brings back the main view with the share prompt over it, so the
    // prompt's OK is pressed before the reward button. The reward is then followed through its
    // three states: a submit button, the award window, and the received label after that window is
    // confirmed.
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card4\n"
        "until 30 " +
        m +
        "scrollView/grid/boss0/labelDiscovererName Found by Ann\nscreen\n"
        "press " +
        m +
        "scrollView/grid/boss0\n"
        "until 30 " +
        d +
        "bossLevelLabel Lv.10\n"
        "until 5 " +
        d +
        "punitiveTokenCountLabel 6/6\nscreen\n"
        "press " +
        d +
        "btnNormalAttack\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\n"
        "until 30 /Main/ui/battle/battle_result_view/boss/shangHai Damage: 100000\nwait 3\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 " +
        m +
        "labelTodayExploitInTotalValue 120\n"
        "until 30 " +
        u +
        "world_boss_share_view/core/btnOk\n"
        "press " +
        u +
        "world_boss_share_view/core/btnOk\n"
        "press " +
        m +
        "btnExploitReward\n"
        "until 30 " +
        e +
        "quest97104101/btnSubmit\nscreen\n"
        "press " +
        e +
        "quest97104101/btnSubmit\n"
        "until 30 /Main/ui/get_award/get_award_view/core/confirmBtn\n"
        "press /Main/ui/get_award/get_award_view/core/confirmBtn\n"
        "until 30 " +
        e +
        "quest97104101/labelHasReceived\nscreen\n"
        "press " +
        u +
        "exploit_reward_view/core/btnClose\nwait 1\n"
        "press " +
        m +
        "btnShop\n"
        "until 30 " +
        shop + "price1/goodPriceLabel text=\"50\"\nscreen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 240);
    const std::string& out = run.out;
    // The output is attached to the failure message, as the client's own log is the quickest way
    // to see which script line was not met.
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // These fragments must appear in this order, so a screen shown too early or too late fails as
    // well as a missing one. The last fragment stops at "text=" because the script's own until has
    // already asked for the price of 50.
    TestSupport::ExpectInOrder(
        out,
        {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card4",
         "shown \"" + m + "scrollView/grid/boss0/labelDiscovererName Found by Ann\"",
         "shown \"" + d + "bossLevelLabel Lv.10\"", "shown \"" + d + "punitiveTokenCountLabel 6/6\"",
         "shown \"ui/battle/battle_view\"", "shown \"/Main/ui/battle/battle_result_view\"",
         "shown \"/Main/ui/battle/battle_result_view/boss/shangHai Damage: 100000\"",
         "shown \"" + m + "labelTodayExploitInTotalValue 120\"",
         "pressed " + u + "world_boss_share_view/core/btnOk", "shown \"" + e + "quest97104101/btnSubmit\"",
         "shown \"/Main/ui/get_award/get_award_view/core/confirmBtn\"",
         "shown \"" + e + "quest97104101/labelHasReceived\"", "pressed " + m + "btnShop",
         "shown \"" + shop + "price1/goodPriceLabel text="});
    // The server's log shows that the client's screens rest on real requests. Harm of 100000
    // leaves the boss with health 0, and the list asked for after the battle has one boss where
    // the first had two.
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    TestSupport::ExpectInOrder(
        dev, {"worldBoss: boss list of 2", "worldBoss: attack 0 on the boss of 1001 -> 0",
              "worldBoss: harm 100000 to the boss of 1001, health left 0, exploits today 120",
              "worldBoss: boss list of 1", "worldBoss: boss shared -> 0",
              "worldBoss: exploit reward 97104101 taken"});
    // The overload with an error code does not throw, so a failed clean-up cannot turn a passed
    // test into a failed one.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct WorldBossDevServer : ::testing::Test {
    // The test framework builds a new fixture for each test, so tokens spent, exploits earned and
    // rewards taken in one test do not reach the next.
    WorldBossFeature feature;
    Zel::DevServer::DevAccount account;
    ZelTest::FeatureReplies replies;

    void SetUp() override {
        // The first boss names no owner and so belongs to the player, account 9. The second is
        // 5000 seconds old with a closing time of 3600, so it has escaped. An attack costs 1 or 3
        // of the 4 tokens by its kind, and its 150 exploits lie between the quest targets of 100
        // and 300 and below the rival's 200, which gives the tests one finished quest and second
        // place.
        feature.Configure(nlohmann::json::parse(R"({"worldBoss": {"bosses": [
            {"index": 97104001, "lv": 10, "health": 1000, "age": 0},
            {"index": 97104002, "lv": 12, "health": 5000, "age": 5000, "owner": 77, "finder": "Rex"}],
            "tokens": 4, "costs": [1, 3], "exploitsPerAttack": 150, "closeSeconds": {"97104002": 3600},
            "quests": [{"id": 501, "target": 100, "gold": 10}, {"id": 502, "target": 300, "gold": 20}],
            "rivals": [{"charId": 77, "name": "Rex", "level": 20, "exploits": 200, "harm": 100}]}})"));
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.heroes = {{101, 12, 5}};
    }
    template <class T>
    bool Ask(uint32_t cmd, const T& req) {
        // True means the feature took the request, even if its reply refuses it; false means it
        // left the request to another feature.
        return replies.AskFeature(feature, account, cmd, req);
    }
    template <class T>
    T Last(uint32_t cmd) {
        return replies.Expect<T>(cmd);
    }
    // Returns the reply's code, 0 for an attack that may begin. A refusal is still an answered
    // request, which is why Ask is expected to be true here whatever the code.
    uint32_t Attack(uint64_t owner, uint32_t kind) {
        P::CLIENT2LOBBYRebelArmyBattleStartReq req;
        req.set_targetcharid(owner);
        req.set_attacktype(kind);
        EXPECT_TRUE(Ask(P::CLIENT2LOBBY_REBEL_ARMY_BATTLE_START_REQ, req));
        return Last<P::LOBBY2CLIENTRebelArmyBattleStartRet>(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_START_RET)
            .ret();
    }
    // Health, win flag and the small harm field are sent with fixed values, so harmbig is the one
    // field through which a test says how hard it hit. An attack must have been started first, or
    // the reply is kNoBoss.
    P::LOBBY2CLIENTRebelArmyBattleEndRet End(uint64_t owner, uint64_t harm) {
        P::CLIENT2LOBBYRebelArmyBattleEndReq req;
        req.set_targetcharid(owner);
        req.set_curhealth(0);
        req.set_bwin(false);
        req.set_harm(0);
        req.set_harmbig(harm);
        EXPECT_TRUE(Ask(P::CLIENT2LOBBY_REBEL_ARMY_BATTLE_END_REQ, req));
        return Last<P::LOBBY2CLIENTRebelArmyBattleEndRet>(P::LOBBY2CLIENT_REBEL_ARMY_BATTLE_END_RET);
    }
};

TEST_F(WorldBossDevServer, AnAttackLowersTheBossByTheHarmAndPaysExploitsThatCompleteTheQuests) {
    P::LOBBY2CLIENT_CharInfo info;
    feature.AddToCharInfo(account, info);
    // Login data already carries the tokens and both quests, before the mode has been opened.
    EXPECT_EQ(info.rebelarmy().freecount(), 4u);
    ASSERT_EQ(info.quests_size(), 2);
    EXPECT_EQ(info.quests(0).complete(), 0u);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_REBEL_ARMY_BOSS_REQ, P::CLIENT2LOBBYRebelArmyBossReq()));
    auto list = Last<P::LOBBY2CLIENTRebelArmyBossRet>(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_RET);
    ASSERT_EQ(list.bosslist_size(), 1) << "the rival's boss has escaped";
    EXPECT_EQ(list.bosslist(0).owneruserid(), 9u);
    // The refusal must cost nothing: the token count checked after the next attack is 4 - 3 = 1,
    // which leaves no room for a token taken here.
    EXPECT_EQ(Attack(77, 0), WorldBossFeature::kEscaped);
    EXPECT_EQ(Attack(9, 1), 0u);
    // More harm than the boss has left takes it to 0, never below.
    auto end = End(9, 4000);
    EXPECT_EQ(end.ret(), 0u);
    EXPECT_EQ(end.boss().curhealthbig(), 0u);
    EXPECT_EQ(end.rebelarmy().freecount(), 1u);
    EXPECT_EQ(end.exploits(), 150u);
    // The player's 150 exploits stand behind the rival's 200.
    EXPECT_EQ(end.rebelarmy().dayexploitsrank(), 2u);
    // 150 exploits pass quest 501's target of 100 but not quest 502's 300, so the notice names
    // 501.
    auto done = Last<P::LOBBY2CLIENT_QuestObj>(P::LOBBY2CLIENT_QUEST_OBJ_NTF);
    EXPECT_EQ(done.quest().questid(), 501u);
    EXPECT_EQ(done.quest().complete(), 1u);
    // The first end used up the attack, so the same battle cannot be reported twice.
    EXPECT_EQ(End(9, 10).ret(), WorldBossFeature::kNoBoss) << "no attack under way";
    // One token is left and this kind costs one, so the refusal comes from the beaten boss and not
    // from a lack of tokens.
    EXPECT_EQ(Attack(9, 0), WorldBossFeature::kNoBoss) << "beaten";
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_REBEL_ARMY_BOSS_TIP_REQ, P::CLIENT2LOBBYRebelArmyBossTipReq()));
    EXPECT_EQ(Last<P::LOBBY2CLIENTRebelArmyBossTipRet>(P::LOBBY2CLIENT_REBEL_ARMY_BOSS_TIP_RET).num(), 0u);
}

// One attack is enough setup: it earns 150 exploits, which finishes quest 501 and leaves 502 open,
// and its harm of 100 equals the rival's for the ranking at the end.
TEST_F(WorldBossDevServer, RewardsAreTakenOneOrAllOnceAndOtherRankKindsAreLeft) {
    EXPECT_EQ(Attack(9, 0), 0u);
    End(9, 100);
    P::CLIENT2LOBBY_CommitQuestReq one;
    one.set_questid(502);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, one));
    EXPECT_EQ(Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET).ret(),
              WorldBossFeature::kNotDone);
    // Quest 601 is not among the configured world-boss quests. The commit message is shared with
    // other quests, so the feature must decline it instead of answering with an error.
    one.set_questid(601);
    EXPECT_FALSE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, one)) << "the tasks' own";
    P::CLIENT2LOBBY_CommitQuestAllReq all;
    // The value 2 selects the quests this feature pays out; the same request with 1 is declined
    // further down.
    all.set_show(2);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_ALL_REQ, all));
    auto taken = Last<P::LOBBY2CLIENT_CommitQuestAllRet>(P::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET);
    ASSERT_EQ(taken.sources_size(), 1);
    EXPECT_EQ(taken.sources(0).sourcenum(), 10u);
    // Taking all again is answered with an empty list, not refused, and pays nothing.
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_ALL_REQ, all));
    EXPECT_EQ(Last<P::LOBBY2CLIENT_CommitQuestAllRet>(P::LOBBY2CLIENT_COMMIT_QUEST_ALL_RET).sources_size(), 0)
        << "taken once";
    all.set_show(1);
    EXPECT_FALSE(Ask(P::CLIENT2LOBBY_COMMIT_QUEST_ALL_REQ, all));
    P::CLIENT2LOBBY_GetRankData_Req rank;
    rank.set_type(P::ERankType_Harm);
    ASSERT_TRUE(Ask(P::CLIENT2LOBBY_GETRANKDATA_REQ, rank));
    auto harm = Last<P::LOBBY2CLIENT_GetRankData_Ret>(P::LOBBY2CLIENT_GETRANKDATA_RET);
    // Both have done 100 harm, and the tie puts the player ahead of the rival.
    EXPECT_EQ(harm.info().myrank(), 1u);
    ASSERT_EQ(harm.info().items_size(), 2);
    EXPECT_EQ(harm.info().items(0).charid(), 9u);
    rank.set_type(P::ERankType_PlayerLevel);
    EXPECT_FALSE(Ask(P::CLIENT2LOBBY_GETRANKDATA_REQ, rank));
}

TEST(WorldBossDevServerData, MalformedDataIsRefusedWithItsReason) {
    WorldBossFeature feature;
    // In turn: a section that is no object, a cost list with one entry where two kinds of attack
    // need a cost, and a negative boss index.
    for (const char* bad : {R"({"worldBoss": 3})", R"({"worldBoss": {"costs": [1]}})",
                            R"({"worldBoss": {"bosses": [{"index": -1}]}})"}) {
        // The exception type matters: the JSON library's own errors do not derive from
        // std::runtime_error, so one that slipped through Configure unchanged would fail here.
        EXPECT_THROW(feature.Configure(nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
