// The dragon search and the friend duel in the local run. The battle-mode hub's dragon-search card opens the
// chapters; a search on chapter 1 moves its step and meets a rival, fought in a real battle whose end reports
// the event to the dev server. And a nearby player's card in the home town challenges him to a duel: a real
// battle of the duel's kind on the dev server's two sides.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

TEST(SearchDragonLocalRun, TheHubsCardLeadsToASearchThatMeetsARivalFoughtInARealBattleThatReports) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-dragon-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string v = "/Main/ui/search_dragon_get_gold/search_dragon_get_gold_view/core/";
    const std::string result = "/Main/ui/battle/battle_result_view";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card10\n"
        "until 30 " +
        v + "main/cards/card1 The Dragon Plains\npress " + v + "main/cards/card1\nuntil 10 " + v +
        "nameAndLevle The Dragon Plains step 1\npress " + v + "btnNext\nuntil 30 " + v +
        "player/name Rival\nuntil 10 " + v + "topSliderBar/progressValueTitile Progress 33%\npress " + v +
        "player/btnFight\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 " +
        result +
        "\n"
        // The result is drawn once the event's answer has filled it in; a tap then leaves it.
        "until 120 " +
        result + "/notBoss/common/expBar/level :\npress " + result + "/bg\nuntil 60 " + v + "title\nviews\n";
    // Every search meets the rival (event 2), and the demo account can search.
    nlohmann::json data =
        nlohmann::json::parse(std::ifstream(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json"));
    data["searchDragon"]["events"] = {2};
    const fs::path file = dir / "local.json";
    std::ofstream(file) << data.dump();
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", file.string(), 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    ExpectInOrder(out, {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card10",
                        "shown \"" + v + "main/cards/card1 The Dragon Plains\"", "pressed " + v + "btnNext",
                        "shown \"" + v + "player/name Rival\"",
                        "shown \"" + v + "topSliderBar/progressValueTitile Progress 33%\"",
                        "pressed " + v + "player/btnFight", "shown \"ui/battle/battle_view\"",
                        "shown \"" + result + "\"", "pressed " + result + "/bg", "shown \"" + v + "title\""});
    ExpectInOrder(TestSupport::DevServerLog(dir / "data"),
                  {"searchDragon: search of chapter 1 -> 0", "searchDragon: event of chapter 1 done -> 0"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(DuelLocalRun, ANearbyPlayersCardChallengesHimToARealDuel) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-duel-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bea = "/Town/playerRoot/Bea";
    const std::string card = "/Main/ui/friend/friend_info_view/core/";
    const std::string result = "/Main/ui/battle/battle_result_view";
    const std::string script =
        "until 60 " + bea + "\ntap " + bea + "\nuntil 20 " + card + "name Bea\npress " + card +
        "btnBattle\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 " +
        result + "/notBoss/common\nviews\npress " + result + "/bg\nuntil 60 /Main/ui/mainui/main_ui_view\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    ExpectInOrder(out, {"tapped " + bea, "shown \"" + card + "name Bea\"", "pressed " + card + "btnBattle",
                        "shown \"ui/battle/battle_view\"", "shown \"" + result + "/notBoss/common\"",
                        "ui/battle/battle_result_view", "pressed " + result + "/bg"});
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    EXPECT_NE(dev.find("duels 2001"), std::string::npos) << dev;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
