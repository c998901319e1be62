// The arena and the crusade in the local run: the main screen's battle button opens the mode hub, whose arena
// card opens the ladder; an opponent is challenged in a real battle whose result climbs the ladder, and
// leaving the result comes back to the arena. The crusade card leads to its first level, won in a real
// battle, after which the next level is current. And the dev server's arena and crusade answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/features/ArenaFeature.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::ArenaFeature;

// Tests the arena and the crusade from two sides. The local runs start the real client with a
// script of presses and waits, then look for its output lines and the dev server's log lines in
// order. The ArenaDevServer tests hand packets to the feature directly, with small limits set in
// SetUp, and check exact ranks, counters and levels. Both sides follow the same path: a battle is
// requested, its result is reported, and the ladder or the crusade's progress moves on.
TEST(ArenaLocalRun, TheHubsCardLeadsToAnOpponentChallengedInARealBattleThatClimbsTheLadder) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps runs going on at the same time out of each other's folders. Ids are
    // reused, so a folder left by an earlier run is removed first; old account data would change
    // the starting state.
    const fs::path dir = fs::temp_directory_path() / ("zel-arena-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string a = "/Main/ui/arena/arena_view/core/";
    // The script presses an element after waiting for it to be shown, since views are filled by
    // replies that take time. The last wait is for the same opponent entry as before the fight,
    // which proves the return to the arena.
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card1\n"
        "until 30 " +
        a +
        "enemies/enemy2\nviews\n"
        "press " +
        a +
        "enemies/enemy2/buttons/Btn_Challenge\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\n"
        // The level bar is drawn once the arena's reply has filled the result in, and only then does a tap
        // leave it.
        "until 120 /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 " +
        a + "enemies/enemy2\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    // Checked apart from the exit status, so an error line fails the test even when the client
    // ends normally.
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(out,
                               {"ui/map_new/select_battle_type_view",
                                "pressed /Main/ui/map_new/select_battle_type_view/core/cards/card1",
                                "shown \"" + a + "enemies/enemy2\"", "shown \"ui/battle/battle_view\"",
                                "shown \"/Main/ui/battle/battle_result_view\"",
                                "shown \"/Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\"",
                                "shown \"" + a + "enemies/enemy2\""});
    // The fight's outcome is the battle's own; either way its result reaches the ladder.
    TestSupport::ExpectInOrder(TestSupport::DevServerLog(dir / "data"),
                               {"arena: challenge of Kim (rank 38)", ", rank "});
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail a test that has already made its checks.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Unlike the arena run, this one needs a victory: it waits for the result view's success element,
// and then for the pass mark and the progress 2/6 that follow from the win.
TEST(CrusadeLocalRun, TheHubsCardLeadsToALevelWonInARealBattleAndTheNextLevelIsCurrent) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-crusade-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string c = "/Main/ui/crusade/crusade_view/core/";
    const std::string d = "/Main/ui/crusade/crusade_defense_view/core/";
    // Three heroes are fewer than a full team: the fight is confirmed first.
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card3\n"
        "until 30 " +
        c +
        "levels/level0/levelName Guard 1\nviews\n"
        "press " +
        c +
        "levels/level0\n"
        "until 30 " +
        d +
        "btnMakeWar\n"
        "press " +
        d +
        "btnMakeWar\n"
        "until 30 /Main/ui/alert/select_view/core/btnConfirm\n"
        "press /Main/ui/alert/select_view/core/btnConfirm\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view/notBoss/common/succ\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 " +
        c +
        "levels/level0/pass\n"
        "until 60 " +
        c + "currProgress 2/6\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // The level's name is matched with its text, so an entry that is shown but not yet filled in
    // does not count.
    TestSupport::ExpectInOrder(
        out, {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card3",
              "shown \"" + c + "levels/level0/levelName Guard 1\"", "shown \"ui/battle/battle_view\"",
              "shown \"/Main/ui/battle/battle_result_view/notBoss/common/succ\"",
              "shown \"" + c + "levels/level0/pass\"", "shown \"" + c + "currProgress 2/6\""});
    // The server's log confirms that the win was recorded there and is not just something the
    // client's screen shows.
    TestSupport::ExpectInOrder(TestSupport::DevServerLog(dir / "data"),
                               {"crusade: battle of level 1", "crusade: level 1 won"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The battle button, the hub's crusade card and the first level, once the crusade shows it.
std::string ToTheFirstCrusadeLevel() {
    // Ends with a line break so that callers can append their next command directly. The wait is
    // for the name text and not just the element, so the press comes after the level has been
    // filled in.
    const std::string c = "/Main/ui/crusade/crusade_view/core/";
    return "press /Main/ui/mainui/main_ui_view/btnCopy\n"
           "press /Main/ui/map_new/select_battle_type_view/core/cards/card3\n"
           "until 30 " +
           c + "levels/level0/levelName Guard 1\npress " + c + "levels/level0\n";
}

// The defence screen's formation button opens the formation screen over it (the maze challenge's).
TEST(CrusadeLocalRun, TheDefenceScreensFormationButtonOpensTheFormationScreen) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string d = "/Main/ui/crusade/crusade_defense_view/core/";
    // The views are listed two seconds after the press, giving the formation screen time to open.
    const std::string script = ToTheFirstCrusadeLevel() + "until 30 " + d + "btnEmbattle\npress " + d +
                               "btnEmbattle\nwait 2\nviews\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("crusade-formation", script, 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(out, {"pressed " + d + "btnEmbattle", "opened ui/map/arrange_hero_main_view"});
    // The defence screen has to stay open beneath the formation screen; a close line for it would
    // mean it was replaced.
    EXPECT_EQ(out.find("closed ui/crusade/crusade_defense_view"), std::string::npos) << out;
}

// A won level, a reset, then the sweep the page now offers: the result screen opens with the level swept.
TEST(CrusadeLocalRun, AResetAfterAWonLevelOffersTheSweepWhoseResultOpensWithTheLevelSwept) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string c = "/Main/ui/crusade/crusade_view/core/";
    const std::string d = "/Main/ui/crusade/crusade_defense_view/core/";
    const std::string s = "/Main/ui/crusade/crusade_clear_map_view/core/";
    // The steps depend on one another: the win puts the progress at 2/6, the reset goes back to
    // level 1 while the best level is kept, and that gap of one level is what the sweep can cover.
    // Waiting for 2/6 before the reset makes sure the win has arrived. The fight and the reset are
    // confirmed through the same alert view, so its button is pressed twice in the script.
    const std::string script = ToTheFirstCrusadeLevel() + "until 30 " + d + "btnMakeWar\npress " + d +
                               "btnMakeWar\n"
                               "until 30 /Main/ui/alert/select_view/core/btnConfirm\n"
                               "press /Main/ui/alert/select_view/core/btnConfirm\n"
                               "until 60 ui/battle/battle_view\n"
                               "until 240 /Main/ui/battle/battle_result_view/notBoss/common/succ\n"
                               "press /Main/ui/battle/battle_result_view/bg\n"
                               "until 60 " +
                               c + "currProgress 2/6\nwait 3\nviews\npress " + c +
                               "btnReset\n"
                               "until 30 /Main/ui/alert/select_view/core/btnConfirm\n"
                               "press /Main/ui/alert/select_view/core/btnConfirm\n"
                               "until 30 " +
                               c + "btnSweep\npress " + c + "btnSweep\nuntil 30 " + s +
                               "finshClearLable Sweep done\nscreen " + s + "scroll/grid\npress " + s +
                               "btnClose\nwait 2\nviews\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("crusade-sweep", script, 200);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    // Before the reset nothing lies ahead to sweep: the screen opened only once the sweep reported a level.
    TestSupport::ExpectInOrder(
        run.out,
        {"pressed " + c + "btnReset", "pressed " + c + "btnSweep", "opened ui/crusade/crusade_clear_map_view",
         "levleIndex  UILabel  text=\"Level 1\"", "closed ui/crusade/crusade_clear_map_view"});
    // The first and the last match are at the same place exactly when the line occurs once. It
    // could also be missing altogether, but the ordered check above has already required it.
    EXPECT_EQ(run.out.find("opened ui/crusade/crusade_clear_map_view"),
              run.out.rfind("opened ui/crusade/crusade_clear_map_view"))
        << "one result screen";
    // One level was won before the reset, so the sweep reaches level 1 and counts one level.
    TestSupport::ExpectInOrder(run.dev, {"crusade: level 1 won", "crusade: swept to level 1 (1 levels)"});
}

// --- the dev server's side

struct ArenaDevServer : ::testing::Test {
    // The feature keeps the ladder, the open battle and the counters between requests, so each
    // test gets its own through a fresh fixture.
    ArenaFeature feature;
    Zel::DevServer::DevAccount account;
    ZelTest::FeatureReplies replies;

    // Starting at rank 40, the account has Ivo above it at 12 and Max below it at 60, so index 0
    // is a climb and index 1 is not. Two attacks and one reset a day are few enough for a test to
    // use up.
    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({
            "arena": {"rank": 40, "attacksPerDay": 2, "winDiamonds": 10, "fightRewards": [[5001, 1]],
                      "opponents": [{"name": "Ivo", "rank": 12}, {"name": "Max", "rank": 60}]},
            "crusade": {"levels": 4, "resetsPerDay": 1}})"));
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.diamonds = 100;
        // The second number of a hero is its level: 12 and 8 here, which the guard test below
        // scales down.
        account.character.heroes = {{101, 12, 5}, {105, 8, 3}};
    }
    // A challenge takes two packets: the request opens the battle and the result closes it. The
    // result does not name the opponent, so the feature has to remember whom the request chose,
    // and sending the result first is refused.
    void Challenge(uint32_t index, bool win) {
        P::CLIENT2LOBBY_ChallengeArena_Req req;
        req.set_opponentindex(index);
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CHALLENGE_ARENA_REQ, req));
        P::CLIENT2LOBBY_ChallengeArenaResult result;
        result.set_bwin(win);
        result.set_isskip(0);
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CHALLENGE_ARENA_RESULT, result));
    }
};

TEST_F(ArenaDevServer, AWonChallengeSwapsThePlacesAndPaysANewBestOnce) {
    Challenge(0, true);
    auto reward = replies.Last<P::LOBBY2CLIENT_ChallengeArenaReward>(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->ret(), 0u);
    // The account takes Ivo's place at 12 and he takes its 40.
    EXPECT_EQ(reward->newrank(), 12u);
    // The place held at the start is the best so far: the win view counts 28 places risen, not the ladder's
    // size less 12.
    EXPECT_EQ(reward->lastbestrank(), 40u);
    EXPECT_EQ(reward->coindiamond(), 10u);
    // The starting 100 and the 10 for a new best rank.
    EXPECT_EQ(account.character.diamonds, 110u);
    // The attacks used reach the client's counter, so the arena shows one challenge fewer.
    auto used = replies.Last<P::LOBBY2CLIENT_RefershTimes_Ntf>(P::LOBBY2CLIENT_REFERSHTIMES_NTF);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->type(), P::ePriceType_ArenaAttackTimes);
    EXPECT_EQ(used->value(), 1u);
    Challenge(0, true);  // Ivo now holds 40: no better place to take
    reward = replies.Last<P::LOBBY2CLIENT_ChallengeArenaReward>(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD);
    EXPECT_EQ(reward->newrank(), 12u);
    // The first win has made 12 the best rank, so the best before this fight is no longer 40.
    EXPECT_EQ(reward->lastbestrank(), 12u);
    // A win that brings no better rank does not pay the bonus again.
    EXPECT_EQ(reward->coindiamond(), 0u);
    // The second fight changed no rank but still used an attack.
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_RefershTimes_Ntf>(P::LOBBY2CLIENT_REFERSHTIMES_NTF)->value(), 2u);
    // Both attacks of the day are used.
    P::CLIENT2LOBBY_ChallengeArena_Req req;
    // Max is a valid opponent not yet fought, so the refusal can come from the used attacks alone.
    // It arrives as the reply to the request, before a battle is opened.
    req.set_opponentindex(1);
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CHALLENGE_ARENA_REQ, req));
    auto refused = replies.Last<P::LOBBY2CLIENT_ChallengeArena_Ret>(P::LOBBY2CLIENT_CHALLENGE_ARENA_RET);
    EXPECT_EQ(refused->ret(), ArenaFeature::kNoAttacks);
}

TEST_F(ArenaDevServer, AResultWithoutAChallengeIsRefused) {
    P::CLIENT2LOBBY_ChallengeArenaResult result;
    result.set_bwin(true);
    result.set_isskip(0);
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_CHALLENGE_ARENA_RESULT, result));
    auto reward = replies.Last<P::LOBBY2CLIENT_ChallengeArenaReward>(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->ret(), ArenaFeature::kNotInBattle);
    // The reply still carries a rank, the unchanged 40, although the claimed win was refused.
    EXPECT_EQ(reward->newrank(), 40u);
}

TEST_F(ArenaDevServer, TheCrusadeAdvancesByWonLevelsResetsOnceAndSweepsToTheBest) {
    P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req battle;
    P::CLIENT2LOBBY_ExpeditionResult result;
    // The battle request names no level; the feature picks the one after the last level won. The
    // result must then name that same level, as the refusal below shows.
    for (uint32_t level = 1; level <= 2; ++level) {
        ASSERT_TRUE(
            replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETEXPEDITIONBATTLEPLAYER_REQ, battle));
        auto b = replies.Last<P::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret>(
            P::LOBBY2CLIENT_GETEXPEDITIONBATTLEPLAYER_RET);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->chapterid(), level);
        result.set_chapterid(level);
        result.set_bwin(true);
        result.set_bsweep(false);
        result.set_isskip(0);
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_EXPEDITION_RESULT, result));
    }
    P::LOBBY2CLIENT_CharInfo info;
    feature.AddToCharInfo(account, info);
    // This is the last level won and not the next to fight: after levels 1 and 2 it is 2. The best
    // level equals it until a reset sets them apart.
    EXPECT_EQ(info.crusadecurid(), 2u);
    EXPECT_EQ(info.crusademaxid(), 2u);
    // A result for a level not being fought is refused.
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_EXPEDITION_RESULT, result));
    // The packet still holds level 2 from the loop's last round, whose battle has already been
    // settled, so a repeated result cannot count twice.
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_ExpeditionResult_Ret>(P::LOBBY2CLIENT_EXPEDITIONRESULT_RET)->ret(),
              ArenaFeature::kNotInBattle);
    P::CLIENT2LOBBY_ResetExpedition_Req reset;
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_RESET_EXPEDITION_REQ, reset));
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_ResetExpedition_Ret>(P::LOBBY2CLIENT_RESET_EXPEDITION_RET)
                  ->refreshtimes(),
              1u);
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_RESET_EXPEDITION_REQ, reset));
    // The limit is one reset a day, and the first has used it.
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_ResetExpedition_Ret>(P::LOBBY2CLIENT_RESET_EXPEDITION_RET)->ret(),
              ArenaFeature::kNoResets);
    // Back on level 1 with two levels cleared before, the page comes with the sweep offered.
    P::CLIENT2LOBBY_GetExpeditionRobot_Req robots;
    // Reads the newest counter notice and checks its type, because the arena's used attacks are
    // sent in the same packet. The lambda returns a value, so it cannot use ASSERT; when no notice
    // exists it returns 99, which matches neither the 1 nor the 0 expected below.
    auto sweepOffer = [&] {
        auto n = replies.Last<P::LOBBY2CLIENT_RefershTimes_Ntf>(P::LOBBY2CLIENT_REFERSHTIMES_NTF);
        EXPECT_TRUE(n && n->type() == ArenaFeature::kSweepCounter);
        return n ? n->value() : 99u;
    };
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETEXPEDITIONROBOT_REQ, robots));
    EXPECT_EQ(sweepOffer(), 1u);
    P::CLIENT2LOBBY_ExpeditionResultSweep_Req sweep;
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_EXPEDITIONRESULTSWEEP_REQ, sweep));
    auto swept =
        replies.Last<P::LOBBY2CLIENT_ExpeditionResultSweep_Ret>(P::LOBBY2CLIENT_EXPEDITIONRESULTSWEEP_RET);
    ASSERT_TRUE(swept);
    // The sweep covers the levels between the reset and the best one: 1 and 2, in that order, so
    // the entry at index 1 is level 2.
    ASSERT_EQ(swept->info_size(), 2);
    EXPECT_EQ(swept->info(1).chapterid(), 2u);
    EXPECT_EQ(sweepOffer(), 0u) << "nothing is left to sweep";
    ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETEXPEDITIONROBOT_REQ, robots));
    auto page = replies.Last<P::LOBBY2CLIENT_GetExpeditionRobot_Ret>(P::LOBBY2CLIENT_GETEXPEDITIONROBOT_RET);
    ASSERT_TRUE(page);
    // Four levels are configured but three are sent: with level 2 swept the current level is 3,
    // and the page ends there.
    EXPECT_EQ(page->robot_size(), 3) << "levels 1 to 3 of level 3's page";
}

// The guards' levels are rounded down. With 4 levels the divisor is 5, so level 1 gives 12 * 1 / 5
// = 2 and 8 * 1 / 5 = 1, level 2 gives 24 / 5 = 4 and 16 / 5 = 3, and level 4 gives 48 / 5 = 9 and
// 32 / 5 = 6.
TEST_F(ArenaDevServer, CrusadeGuardsFieldTheTeamBelowItsLevelsRisingLevelByLevel) {
    // Levels 12 and 8 held at level/(levels+1) of themselves, never below 1.
    const std::vector<std::pair<uint32_t, std::vector<uint32_t>>> cases = {
        {1, {2, 1}}, {2, {4, 3}}, {4, {9, 6}}};
    // Kept outside the loop because the cases share one account and its progress. The cases must
    // therefore stay in rising order of level.
    uint32_t cleared = 0;
    for (const auto& [level, heroLevels] : cases) {
        // Wins the levels still missing before the one to be checked: none for level 1, level 1
        // for level 2, then levels 2 and 3 for level 4. Level 1's battle was already opened by its
        // own check and is simply requested again here.
        for (; cleared + 1 < level; ++cleared) {
            ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETEXPEDITIONBATTLEPLAYER_REQ,
                                           P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req()));
            P::CLIENT2LOBBY_ExpeditionResult won;
            won.set_chapterid(cleared + 1);
            won.set_bwin(true);
            won.set_bsweep(false);
            won.set_isskip(0);
            ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_EXPEDITION_RESULT, won));
        }
        ASSERT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_GETEXPEDITIONBATTLEPLAYER_REQ,
                                       P::CLIENT2LOBBY_GetExpeditionBattlePlayer_Req()));
        auto b = replies.Last<P::LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret>(
            P::LOBBY2CLIENT_GETEXPEDITIONBATTLEPLAYER_RET);
        ASSERT_TRUE(b);
        ASSERT_EQ(b->chapterid(), level);
        // Stops the test here if the team has another size, since the loop below reads heroes 0
        // and 1 by index.
        ASSERT_EQ(b->enemy_player().hero_size(), 2) << "level " << level;
        for (int k = 0; k < 2; ++k) {
            // The guards are the account's own heroes in the same order, with just their levels
            // lowered.
            EXPECT_EQ(b->enemy_player().hero(k).templateid(), b->battle_player().hero(k).templateid());
            EXPECT_EQ(b->enemy_player().hero(k).level(), heroLevels[static_cast<size_t>(k)])
                << "level " << level;
        }
        // The lowered levels must go into a copy for the enemy side; a change to the shared heroes
        // would show up here as less than 12.
        EXPECT_EQ(b->battle_player().hero(0).level(), 12u) << "the account's own team is not held";
    }
}

}  // namespace
