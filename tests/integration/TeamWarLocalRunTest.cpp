// The team war in the local run: the mode hub's team-war card opens the room, a team is made and filled by
// the dev server's robots, the leader starts the fight, and the duel replay runs to the common result screen;
// or the player joins a robot's team, gets ready, and the robot leader's fight is replayed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

// The player is the leader here, so the script itself must start the fight. It does so only after
// the last seat has a name, since the robots enter the room after it is made.
TEST(TeamWarLocalRun, TheHubsCardLeadsToARoomWhoseFightIsReplayedToTheResult) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-teamwar-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The parts for a player with and without a team, inTeam and notInTeam, sit under the same
    // view, so making or joining a team doesn't change the view's path.
    const std::string room = "/Main/ui/server_team_war/server_team_main_view/core/";
    // The neighbouring literals are joined into one before the first plus is applied; adding the
    // room string then makes the whole expression a std::string.
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card8\nviews\n"
        "press " +
        room + "notInTeam/btnCreate\n";
    // With the seats counted from zero, seat4 is the last of the five named in the server's log.
    // Waiting for its name makes the screen dump show a full room.
    script += "until 30 " + room + "inTeam/seats/seat4/info/name\nscreen\n";
    script += "press " + room + "inTeam/btnFight\n";
    script += "until 30 ui/server_team_war/server_team_battle_view\n";
    // The result screen gets a longer limit than the other waits because the replay of all five
    // duels comes first.
    script += "until 120 /Main/ui/battle/battle_result_view\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    TestSupport::ExpectInOrder(
        out, {"ui/map_new/select_battle_type_view",
              "pressed /Main/ui/map_new/select_battle_type_view/core/cards/card8",
              "ui/server_team_war/server_team_main_view", "pressed " + room + "notInTeam/btnCreate",
              "shown \"" + room + "inTeam/seats/seat4/info/name\"", "pressed " + room + "inTeam/btnFight",
              "shown \"ui/server_team_war/server_team_battle_view\"",
              "shown \"/Main/ui/battle/battle_result_view\""});
    // The room's seats named the robots the dev server put there.
    const size_t dump = out.find("> screen");
    // This must stop the test, because substr throws when its start is npos.
    ASSERT_NE(dump, std::string::npos) << out;
    // The client echoes each command after "> ", and the command following the dump is a press, so
    // the slice holds the dump alone. Without a later press the length would be huge and substr
    // would cut it at the end of the output.
    const std::string seats = out.substr(dump, out.find("> press", dump) - dump);
    EXPECT_NE(seats.find("text=\"Ann\""), std::string::npos) << seats;
    EXPECT_NE(seats.find("text=\"Ma\""), std::string::npos) << seats;

    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // The five duels match the five seats, one for each member.
    TestSupport::ExpectInOrder(dev, {"teamWar: room 7 with 5 seats", "teamWar: fight of 5 duels"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The player is a member here and never presses the fight button. Getting ready is the script's
// last press, and the battle view must then open through the robot leader's start.
TEST(TeamWarLocalRun, AJoinedMemberGetsReadyAndItsLeadersFightIsReplayed) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-teamwar-ready-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string room = "/Main/ui/server_team_war/server_team_main_view/core/";
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card8\n"
        "until 30 " +
        room + "notInTeam/btnSearch\npress " + room + "notInTeam/btnSearch\n";
    // Both waits stand before the dump, so that it shows the full room and the member's own button
    // already in place.
    script +=
        "until 30 " + room + "inTeam/seats/seat4/info/name\nuntil 10 " + room + "inTeam/btnReady\nscreen\n";
    script += "press " + room + "inTeam/btnReady\n";
    script += "until 30 ui/server_team_war/server_team_battle_view\n";
    script += "until 120 /Main/ui/battle/battle_result_view\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    TestSupport::ExpectInOrder(
        out, {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card8",
              "pressed " + room + "notInTeam/btnSearch", "shown \"" + room + "inTeam/seats/seat4/info/name\"",
              "shown \"" + room + "inTeam/btnReady\"", "pressed " + room + "inTeam/btnReady",
              "shown \"ui/server_team_war/server_team_battle_view\"",
              "shown \"/Main/ui/battle/battle_result_view\""});
    // The first seat is the robot leader's; a member sees no fight button.
    const size_t dump = out.find("> screen");
    ASSERT_NE(dump, std::string::npos) << out;
    const std::string seats = out.substr(dump, out.find("> press", dump) - dump);
    EXPECT_NE(seats.find("text=\"Guan\""), std::string::npos) << seats;
    EXPECT_NE(seats.find("text=\"Leader\""), std::string::npos) << seats;

    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // The ready line has to stand between the room and the fight, which proves that the fight
    // didn't start before the player's answer.
    TestSupport::ExpectInOrder(
        dev, {"teamWar: room 7 with 5 seats", "teamWar: ready", "teamWar: fight of 5 duels"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
