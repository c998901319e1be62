// The console as a tester uses it on the local run: what a press changed, the rows of one name told apart,
// the stages a fight can take, the way past a guide that a level-up starts, and the values the main screen,
// the formation, the tasks and `state` show.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LocalClient.h"

namespace {

TEST(ConsoleLocalRun, AFirstSessionReadsRightValuesAndNamesWhatEachPressChanged) {
    const std::string formation = "/Main/ui/map/arrange_hero_main_view/core/";
    auto seat = [](int i) { return "objSortie/seats/seat" + std::to_string(i) + "/heroDragDropContainer"; };
    const std::string script =
        "state\n"
        // The main screen draws the power once the team's power notice has come.
        "until 10 /Main/ui/mainui/main_ui_view/playerPanel/power Power 15400\n"
        "find Power\n"
        "find Ann\n"
        "fight\n"
        // The main screen's formation button opens the player's own formation: its seats hold the three
        // heroes of `state`'s formation line.
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHeroFormation\n"
        "until 10 " +
        formation + seat(0) + " Guan Yu\n" + "until 10 " + formation + seat(1) + " Zhang Fei\n" +
        "until 10 " + formation + seat(2) + " Ann\n" + "press " + formation +
        "btnClose\n"
        "fight 1010101\n"
        // The level-up's function-open guide starts when its pop-up goes, and is skipped as a player does.
        "press /Main/ui/levelup/levelup_view/mask\n"
        "until 10 /Main/ui/newhand/newhand_view/lbSkip\n"
        "press /Main/ui/newhand/newhand_view/lbSkip\n"
        "press /Main/ui/alert/select_view/core/btnConfirm\n"
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnTask\n"
        "until 10 /Main/ui/task/task_view/core/scrollView/grid0/200102/count\n"
        "find /15\n"
        "state\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("console-localrun", script, 120);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    TestSupport::ExpectInOrder(
        run.out,
        {"> state", "stamina 40/100, energy 20/50, power 15400, heroes 3",
         "formation: 101 (Guan Yu) 102 (Zhang Fei) 105 (Ann); support: none",
         // The player panel's power and name: the team's power and the main hero, who bears the player's
         // name.
         "/Main/ui/mainui/main_ui_view/playerPanel/power  text=\"Power 15400\"",
         "/Main/ui/mainui/main_ui_view/playerPanel/nameLabel/Label  text=\"[01E9FD]Ann[-]\"",
         "fight needs a STAGE; the stages of chapter 1 (highest open stage 1010101):",
         "  1010101 open, stars 0", "  1010102 locked", "changes: opened ui/map/arrange_hero_main_view",
         "shown \"" + formation + seat(0) + " Guan Yu\"", "shown \"" + formation + seat(1) + " Zhang Fei\"",
         "shown \"" + formation + seat(2) + " Ann\"", "changes: closed ui/map/arrange_hero_main_view",
         "fight: won", "changes: opened ui/newhand/newhand_view", "changes: opened ui/alert/select_view",
         "changes: closed ui/newhand/newhand_view; closed ui/alert/select_view",
         "changes: opened ui/task/task_view",
         // The level task follows the level the fight brought.
         "/Main/ui/task/task_view/core/scrollView/grid0/200102/count  text=\"13/15\"", "> state", "level 13",
         "guide progress: finished"});
}

// Quitting while a battle runs lets the battle end first, so that its result still reaches the server.
TEST(ConsoleLocalRun, QuitDuringABattleWaitsForItsEndAndItsResultIsReported) {
    const std::string a = "/Main/ui/arena/arena_view/core/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card1\n"
        "until 30 " +
        a + "enemies/enemy2\npress " + a +
        "enemies/enemy2/buttons/Btn_Challenge\n"
        "until 60 ui/battle/battle_view\n"
        "quit\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("console-quit", script, 300);
    EXPECT_EQ(run.status, 0) << run.out;
    TestSupport::ExpectInOrder(run.out,
                               {"shown \"ui/battle/battle_view\"", "> quit",
                                "quit: a battle runs; waiting for its end, so that its result is reported",
                                "quit: the battle ended", "quit: the server has the battle's result"});
    TestSupport::ExpectInOrder(run.dev, {"arena: challenge of Kim (rank 38)", "arena: "});
    EXPECT_NE(run.dev.find(", rank "), std::string::npos) << run.dev;
}

}  // namespace

namespace {

// `screen` shows how each widget is drawn: the main screen's portrait with the hero row's atlas and a
// label's font size.
TEST(ConsoleLocalRun, TheScreenShowsPicturesWithTheirAtlasAndFonts) {
    const std::string avatar = "/Main/ui/mainui/main_ui_view/playerPanel/heroAvatar";
    const std::string battle = "/Main/ui/mainui/main_ui_view/btnCopy";
    const std::string script = "wait 2\nscreen " + avatar + "\nscreen " + battle + "\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("console-looks", script, 60);
    EXPECT_EQ(run.status, 0) << run.out;
    TestSupport::ExpectInOrder(
        run.out,
        {"> screen " + avatar,
         avatar + "  UISprite,UIBoxCollider,UIButton  active  enabled  "
                  "sprite=hero_1/head_101\n",
         "> screen " + battle, battle + "/Label  UILabel  text=\"Battle\"  active  enabled  font=20\n"});
}

}  // namespace
