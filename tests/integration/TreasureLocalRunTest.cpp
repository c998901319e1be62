// Treasure robbing in the local run: the hub's treasure card opens the mode, a missing fragment opens its rob
// targets, a single rob of the robot is fought in a real battle and reported, and the won rob leads to the
// box screen, whose first box the server fills; closing it returns to the mode. A one-key rob gathers the
// missing fragments, they are combined, and the treasure task the robs completed is taken. And the dev
// server's answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/TreasureFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/FeatureReplies.h"
#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::TreasureFeature;

// The prepared accounts of the shipped data other than the default player's.
size_t OtherAccounts(const std::string& dataFile) {
    // A missing or unreadable file leaves the stream empty of data, so the parse throws and the
    // calling test fails there instead of going on with a wrong count.
    std::ifstream in(dataFile);
    const nlohmann::json data = nlohmann::json::parse(in);
    // at() throws when the key is absent, so a data file without accounts also stops the test.
    const auto& accounts = data.at("accounts");
    // The default player is subtracted only when the file has an entry for it: four accounts with
    // "local" among them give 3, and four without it give 4.
    return accounts.size() - (accounts.contains("local") ? 1 : 0);
}

TEST(TreasureLocalRun, TheHubsCardLeadsToARobWonInBattleThenTheBoxes) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps concurrent runs of the test apart. The directory is emptied before use
    // because a process id can come round again and an earlier run may have left its data behind.
    const fs::path dir = fs::temp_directory_path() / ("zel-treasure-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string u = "/Main/ui/treasure/";
    const std::string fragment = u + "treasure_view/core/debris/container/debris1";
    // The server lists its robot first, then the other prepared accounts.
    const std::string dataFile = std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json";
    // Counted from the same file the server is started with, so the number of targets expected in
    // its log follows the data when prepared accounts are added or removed.
    const size_t others = OtherAccounts(dataFile);
    // Row 0 is the robot only because the server puts it at the head of the list. The log check
    // for a rob of 820000 fails if another target takes that row.
    const std::string rob = u + "treasure_list_view/core/scroll/grid/player0/btnOneWar";
    const std::string box = u + "cartton_open_box_view/core/boxes/box0/box";
    const std::string card = "/Main/ui/map_new/select_battle_type_view/core/cards/card13";
    // Each press on a screen that has to open first follows an "until" for the element it needs.
    // The "views" steps print the open views at the points where the output is later searched for
    // the view names.
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "until 30 " +
        card + "\npress " + card +
        "\n"
        "until 30 " +
        fragment + "\nviews\npress " + fragment +
        "\n"
        "until 30 " +
        rob + "\nviews\npress " + rob +
        "\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\nwait 3\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 " +
        box + "\nviews\npress " + box +
        "\n"
        "until 30 " +
        u +
        "cartton_open_box_view/core/tips Tap the screen\n"
        "press " +
        u +
        "cartton_open_box_view/core/btnClose\n"
        "until 60 " +
        fragment + "\nviews\n";
    // The call gives back the run's output and exit status, so all checks from here on read
    // finished text and cannot influence the run.
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", dataFile, 240);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // The order matters as much as the presence: the battle has to appear between the press on the
    // rob button and the box screen, and the fragment has to be shown again after the boxes are
    // closed.
    TestSupport::ExpectInOrder(
        out, {"pressed " + card, "ui/treasure/treasure_view", "pressed " + fragment,
              "ui/treasure/treasure_list_view", "pressed " + rob, "shown \"ui/battle/battle_view\"",
              "shown \"/Main/ui/battle/battle_result_view\"", "ui/treasure/cartton_open_box_view",
              "pressed " + box, "shown \"" + u + "cartton_open_box_view/core/tips Tap the screen",
              "shown \"" + fragment + "\""});
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // The same run seen from the server. The robot adds one to the other accounts, so a file with
    // three of them must log 4 targets. The rob has to end as won before any boxes are opened.
    TestSupport::ExpectInOrder(
        dev, {"treasure: targets of fragment 97105102: " + std::to_string(others + 1),
              "treasure: rob of 820000 (single) started", "treasure: rob ended, won, 1 prizes",
              "treasure: boxes opened, 1 prizes"});
    // The checks above do not leave the test when they fail, so the directory is removed after a
    // failed run too. The error_code overload keeps a failed removal from throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(TreasureLocalRun, AOneKeyRobGathersTheFragmentsTheyAreCombinedAndItsTaskIsTaken) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-treasure-onekey-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string u = "/Main/ui/treasure/";
    const std::string main = u + "treasure_view/core/";
    const std::string tasks = u + "treasure_reward_view/core/";
    // The number at the end is the task's id, the same one the server log must name when the
    // reward is taken.
    const std::string task = tasks + "scroll/grid0/task97116101/";
    const std::string result = u + "treasure_five_war_result_view/core/";
    const std::string picker = "/Main/ui/itembag/use_item_single_select_view/core/confirmBtn";
    const std::string award = "/Main/ui/get_award/get_award_view/core/confirmBtn";
    const std::string card = "/Main/ui/map_new/select_battle_type_view/core/cards/card13";
    // The task list is opened twice on purpose: first to see the task as not reached, then, after
    // the robs and the combining, to claim it. The result is left only once row3/over is shown,
    // which goes with the server's line about 3 rows.
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nuntil 30 " + card + "\npress " + card + "\nuntil 30 " +
        main + "title Treasure robbing\npress " + main + "btnReward\nuntil 30 " + task +
        "tipsLabel Not reached\nscreen\npress " + tasks + "closeBtn\nwait 1\npress " + main +
        "btnAutoTreasure\nuntil 30 " + u + "treasure_alert_view/core/btnConfirm\npress " + u +
        "treasure_alert_view/core/btnConfirm\nuntil 30 " + result + "scroll/table/row3/over\nscreen\npress " +
        result + "btnComplete\nwait 1\npress " + main + "btnCombine\nuntil 30 " + picker + "\npress " +
        picker + "\nuntil 30 " + award + "\npress " + award + "\nwait 1\npress " + main +
        "btnReward\nuntil 30 " + task + "btnClaim\npress " + task + "btnClaim\nuntil 30 " + award +
        "\npress " + award + "\nuntil 30 " + task + "tipsLabel Claimed\nscreen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 240);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out, {"shown \"" + main + "title Treasure robbing\"", "shown \"" + task + "tipsLabel Not reached\"",
              "pressed " + main + "btnAutoTreasure", "shown \"" + result + "scroll/table/row3/over\"",
              "pressed " + result + "btnComplete", "pressed " + main + "btnCombine", "pressed " + picker,
              "shown \"" + award + "\"", "pressed " + task + "btnClaim",
              "shown \"" + task + "tipsLabel Claimed\""});
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // The robs must be logged before the combine, as they supply its missing fragments, and the
    // task is taken last.
    TestSupport::ExpectInOrder(
        dev, {"treasure: one-key rob of 1, 3 robs, all got", "treasure: one-key rob result left after 3 rows",
              "treasure: combine of 1 x1 done", "treasure: task 97116101 taken"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// --- the dev server's side

struct TreasureDevServer : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so energy, items, task progress and recorded
    // replies never carry over from one test to the next.
    TreasureFeature feature;
    Zel::DevServer::DevAccount account;
    ZelTest::FeatureReplies replies;

    void SetUp() override {
        // The numbers are small so that results can be worked out by hand: a rob costs 2 energy,
        // the chance of 100 leaves no luck in winning the fragment, a win has one box opening, and
        // task 601 needs 2 attempts for 50 gold.
        feature.Configure(nlohmann::json::parse(R"({
            "accounts": {"me": {"name": "Ann", "level": 12}, "other": {"name": "Tam", "level": 9,
                         "heroes": [{"templateId": 101, "level": 9}]}},
            "treasure": {"treasures": {"1": {"fragments": [11, 12], "cost": 2}}, "chance": 100, "robots": 1,
                         "base": [[5001, 1]], "boxes": [[5001, 2], [5002, 1]], "openings": 1,
                         "quests": [{"id": 601, "target": 2, "gold": 50}]}})"));
        account.accountId = 9;
        // This has to be the key "me" of the settings above; it is how the player's own entry can
        // be told from the targets.
        account.uid = "me";
        account.character.name = "Ann";
        account.character.level = 12;
        account.character.heroes = {{101, 12, 5}, {105, 8, 3}};
        // Enough for exactly one rob: 3 - 2 leaves 1, which is below the cost of a second. Tests
        // that need more raise it themselves.
        account.character.energy = 3;
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // ASSERT_TRUE returns from this helper only, so after an unhandled request the test still
        // runs on to its next check. A request the feature is meant to leave alone must therefore
        // go through replies.AskFeature directly.
        ASSERT_TRUE(replies.AskFeature(feature, account, cmd, req));
    }
    template <class T>
    T Last(uint32_t cmd) {
        // T cannot be deduced and has to be the message type that belongs to cmd; the two are
        // always named together by the caller.
        return replies.Expect<T>(cmd);
    }
    // The rob is always for fragment 12 of treasure 1, one of its two fragments 11 and 12. An opt
    // of 0 is a single rob and 1 the five-fold one.
    void Start(uint64_t target, uint32_t opt) {
        P::CLIENT2LOBBYRobTreasureBattleStartReq req;
        req.set_itemid(12);
        req.set_treasureid(1);
        req.set_charid(target);
        req.set_opt(opt);
        Ask(P::CLIENT2LOBBY_ROB_TREASURE_BATTLE_START_REQ, req);
    }
    // The request names no target, so it belongs after a Start that was accepted. A win of 0
    // reports a lost battle.
    void End(uint32_t opt, uint32_t win) {
        P::CLIENT2LOBBYRobTreasureBattleEndReq req;
        req.set_itemid(12);
        req.set_treasureid(1);
        req.set_opt(opt);
        req.set_iswin(win);
        req.set_isskip(0);
        Ask(P::CLIENT2LOBBY_ROB_TREASURE_BATTLE_END_REQ, req);
    }
};

TEST_F(TreasureDevServer, TargetsAreTheOtherAccountsAndARobotAndAWonRobPaysTheFragmentAndABox) {
    P::CLIENT2LOBBYRobPlayerReq list;
    list.set_itemid(12);
    list.set_treasureid(1);
    Ask(P::CLIENT2LOBBY_ROBPLAYER_REQ, list);
    auto targets = Last<P::LOBBY2CLIENTRobPlayerRet>(P::LOBBY2CLIENT_ROBPLAYER_RET);
    // An ASSERT, because the lines below index both entries and reading past the end of a repeated
    // field is not allowed.
    ASSERT_EQ(targets.player_size(), 2) << "the other account and one robot, not the player";
    EXPECT_EQ(targets.player(0).isrobot(), 1u) << "the robot leads the list";
    EXPECT_EQ(targets.player(1).charname(), "Tam");
    EXPECT_EQ(targets.player(1).isrobot(), 0u);
    // A five-fold rob of a real player is refused; of the robot it needs no battle.
    Start(targets.player(1).charid(), 1);
    EXPECT_EQ(
        Last<P::LOBBY2CLIENTRobTreasureBattleStartRet>(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET).ret(),
        TreasureFeature::kNoTarget);
    Start(targets.player(1).charid(), 0);
    auto start =
        Last<P::LOBBY2CLIENTRobTreasureBattleStartRet>(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET);
    ASSERT_EQ(start.ret(), 0u);
    // The player's two heroes from SetUp.
    EXPECT_EQ(start.battle_player().hero_size(), 2);
    EXPECT_EQ(start.enemy_player().charname(), "Tam");
    // 3 - 2 = 1. This also shows that the refused five-fold rob before it cost nothing.
    EXPECT_EQ(account.character.energy, 1u);
    End(0, 1);
    auto end = Last<P::LOBBY2CLIENTRobTreasureBattleEndRet>(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_END_RET);
    ASSERT_EQ(end.ret(), 0u);
    ASSERT_EQ(end.prize_size(), 1);
    EXPECT_EQ(end.prize(0).itemid(), 12u);
    EXPECT_EQ(end.prize(0).show_size(), 2);
    EXPECT_EQ(account.character.items[12], 1u);
    P::CLIENT2LOBBYRobOpenBoxReq open;
    open.set_treasureindex(1);
    Ask(P::CLIENT2LOBBY_ROB_OPEN_BOX_REQ, open);
    // One opening is configured per win, so the first request yields one source and uses up the
    // win; the identical request after it must be refused.
    EXPECT_EQ(Last<P::LOBBY2CLIENTRobOpenBoxRet>(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET).sources_size(), 1);
    Ask(P::CLIENT2LOBBY_ROB_OPEN_BOX_REQ, open);
    EXPECT_EQ(Last<P::LOBBY2CLIENTRobOpenBoxRet>(P::LOBBY2CLIENT_ROB_OPEN_BOX_RET).ret(),
              TreasureFeature::kNoBox)
        << "the boxes of a win open once";
    // Out of energy (1 left for a cost of 2).
    Start(targets.player(0).charid(), 1);
    // The target is the robot, for which a five-fold rob is allowed, so the refusal can only come
    // from the energy and not from the target.
    EXPECT_EQ(
        Last<P::LOBBY2CLIENTRobTreasureBattleStartRet>(P::LOBBY2CLIENT_ROB_TREASURE_BATTLE_START_RET).ret(),
        TreasureFeature::kNoEnergy);
}

TEST_F(TreasureDevServer, CombiningNeedsEveryFragmentAndTakesThem) {
    P::CLIENT2LOBBYTreasureCombineReq combine;
    combine.set_treasureindex(1);
    combine.set_num(1);
    // Fragment 11 is still missing, so one of the two needed is there and the combine has to fail
    // as a whole.
    account.character.items[12] = 1;
    Ask(P::CLIENT2LOBBY_TREASURE_COMBINE_REQ, combine);
    EXPECT_EQ(Last<P::LOBBY2CLIENTTreasureCombineRet>(P::LOBBY2CLIENT_TREASURE_COMBINE_RET).ret(),
              TreasureFeature::kMissingFragments);
    EXPECT_EQ(account.character.items[12], 1u) << "a refused combine takes nothing";
    account.character.items[11] = 1;
    Ask(P::CLIENT2LOBBY_TREASURE_COMBINE_REQ, combine);
    EXPECT_EQ(Last<P::LOBBY2CLIENTTreasureCombineRet>(P::LOBBY2CLIENT_TREASURE_COMBINE_RET).ret(), 0u);
    // contains() tells a removed entry from one left behind with a count of 0, and unlike
    // operator[] it does not create the entry it looks for.
    EXPECT_FALSE(account.character.items.contains(11));
    EXPECT_FALSE(account.character.items.contains(12));
}

TEST_F(TreasureDevServer, RobAttemptsCompleteTheTasksWhoseRewardIsTakenOnce) {
    P::LOBBY2CLIENT_CharInfo info;
    feature.AddToCharInfo(account, info);
    ASSERT_EQ(info.quests_size(), 1);
    EXPECT_EQ(info.quests(0).questid(), 601u);
    EXPECT_EQ(info.quests(0).complete(), 0u);
    P::CLIENT2LOBBY_CommitQuestReq commit;
    commit.set_questid(601);
    // Kept before the first claim so that the payment is checked as a difference, whatever gold
    // the account starts with.
    const uint64_t gold = account.character.gold;
    Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, commit);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET).ret(),
              TreasureFeature::kQuestNotDone);
    // Two attempts, a lost one among them, complete it.
    account.character.energy = 10;
    // The robot can be robbed by its id without asking for the target list first.
    Start(820000, 0);
    // The lost battle still has to move the task from 0 to 1 of 2, since attempts are counted and
    // not wins.
    End(0, 0);
    auto progress = Last<P::LOBBY2CLIENT_QuestObj>(P::LOBBY2CLIENT_QUEST_OBJ_NTF);
    EXPECT_EQ(progress.quest().targetvalue(), 1u);
    EXPECT_EQ(progress.quest().complete(), 0u);
    Start(820000, 0);
    End(0, 1);
    progress = Last<P::LOBBY2CLIENT_QuestObj>(P::LOBBY2CLIENT_QUEST_OBJ_NTF);
    EXPECT_EQ(progress.quest().targetvalue(), 2u);
    EXPECT_EQ(progress.quest().complete(), 1u);
    Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, commit);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET).ret(), 0u);
    EXPECT_EQ(account.character.gold, gold + 50);
    // Claiming sends the task's new state along with the answer, so the client can show it as
    // claimed without a new login.
    EXPECT_EQ(Last<P::LOBBY2CLIENT_QuestObj>(P::LOBBY2CLIENT_QUEST_OBJ_NTF).quest().isget(), 1u);
    Ask(P::CLIENT2LOBBY_COMMIT_QUEST_REQ, commit);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET).ret(),
              TreasureFeature::kQuestNotDone)
        << "taken once";
    // The refused second claim must not pay again: the total stays at 50 above the start, not 100.
    EXPECT_EQ(account.character.gold, gold + 50);
    P::LOBBY2CLIENT_CharInfo again;
    feature.AddToCharInfo(account, again);
    ASSERT_EQ(again.quests_size(), 1);
    EXPECT_EQ(again.quests(0).isget(), 1u) << "the next login keeps it taken";
    commit.set_questid(999);
    // Asked directly because false is the right outcome here: id 999 is not among the configured
    // tasks, so the feature must leave the request unhandled and not answer it with an error.
    EXPECT_FALSE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_COMMIT_QUEST_REQ, commit))
        << "another feature's task";
}

TEST_F(TreasureDevServer, AProtectionItemSetsTheProtectionEnd) {
    P::CLIENT2LOBBYUseItemSpecialReq use;
    use.set_choose(P::eUseItemRob);
    use.set_value(0);
    Ask(P::CLIENT2LOBBY_USE_ITEM_SPECAIL_REQ, use);
    EXPECT_EQ(Last<P::LOBBY2CLIENTUseItemSpecialRet>(P::LOBBY2CLIENT_USE_ITEM_SPECAIL_RET).ret(),
              TreasureFeature::kNoItem);
    // The first request was refused for want of this item; with one in the bag the same request
    // goes through.
    account.character.items[TreasureFeature::kProtectNormal] = 1;
    Ask(P::CLIENT2LOBBY_USE_ITEM_SPECAIL_REQ, use);
    EXPECT_EQ(Last<P::LOBBY2CLIENTUseItemSpecialRet>(P::LOBBY2CLIENT_USE_ITEM_SPECAIL_RET).ret(), 0u);
    // Only a lower bound is checked, so the test does not hang on the exact value sent.
    EXPECT_GT(Last<P::LOBBY2CLIENT_PrizeInfoNtf>(P::LOBBY2CLIENT_PRIZEINFO_NTF).avoidtime(), 7000u);
}

TEST(TreasureDevServerData, MalformedSettingsAreRefused) {
    // Every string is valid JSON, so the error has to come from Configure. The cases are a section
    // that is no object, a chance above 100, a treasure without fragments, six boxes, tasks that
    // are no list, a task without an id, and an id used twice.
    for (const char* bad :
         {R"({"treasure": 3})", R"({"treasure": {"chance": 101}})",
          R"({"treasure": {"treasures": {"1": {"fragments": []}}}})",
          R"({"treasure": {"boxes": [[1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1]]}})",
          R"({"treasure": {"quests": {"id": 1}}})", R"({"treasure": {"quests": [{"target": 2}]}})",
          R"({"treasure": {"quests": [{"id": 1}, {"id": 1}]}})"}) {
        // A new feature for each case, so that settings from one cannot cause or hide the failure
        // of the next.
        TreasureFeature feature;
        // The library's own exceptions do not derive from std::runtime_error, so one that escaped
        // Configure unconverted would fail this check. The offending text is printed to tell the
        // cases apart.
        EXPECT_THROW(feature.Configure(nlohmann::json::parse(bad)), std::runtime_error) << bad;
    }
}

}  // namespace
