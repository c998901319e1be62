// The farm in the local run: the battle hub's farm card leaves the home town for the farm scene, whose ground
// takes a seed from the bag, is watered from the well, ripens by the server's clock and is harvested into the
// bag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

// Runs the built client with a script against its own dev server, then checks both sides: the
// client's output for what was shown and pressed, and the server's log for what it accepted.
TEST(FarmLocalRun, TheHubsFarmCardLeadsToAGroundThatIsSownWateredAndHarvested) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The process id keeps runs at the same time apart. Ids are reused, so a folder left by an
    // earlier run is removed before this one is created.
    const fs::path dir = fs::temp_directory_path() / ("zel-farm-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string ground = "/PlantScene/grounds/1001/1001";
    const std::string ui = "/Main/ui/plant/";
    // The same ground is tapped three times, and its state decides what the tap does: empty, it
    // opens the bag to choose a seed; growing, it brings up the watering buttons; ripe, it is
    // harvested and the reward view opens. The waits for the ground's time and tree nodes before
    // the second and third taps keep each one from landing in the wrong state.
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card5\n"
        "until 60 " +
        ground +
        "\n"
        "until 30 " +
        ui +
        "plant_ui_view/Core/Right\nviews\n"
        "tap " +
        ground +
        "\n"
        "until 20 " +
        ui +
        "plant_bag_view/core/info/btnUse\n"
        "press " +
        ui +
        "plant_bag_view/core/info/btnUse\n"
        "until 20 " +
        ground +
        "/time\n"
        "tap " +
        ground +
        "\n"
        "until 20 " +
        ui +
        "plant_ui_view/Core/Bottom/btnBottomList\n"
        "press " +
        ui +
        "plant_ui_view/Core/Bottom/btnBottomList/btnzijiaoshuiyici\n"
        "until 60 " +
        ground +
        "/tree\n"
        "tap " +
        ground +
        "\n"
        "until 30 ui/charge_activity/charge_reward_view\nviews\nstate\n";
    // The farm opens at level 28; the demo player is below it.
    nlohmann::json data =
        nlohmann::json::parse(std::ifstream(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json"));
    data["accounts"]["local"]["level"] = 28;
    // The changed data goes to the run's own folder and is passed to the server from there, so the
    // source tree's local.json keeps its level.
    const fs::path file = dir / "local.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the run starts.
    std::ofstream(file) << data.dump();
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", file.string(), 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    // An exit status of 0 is not enough: an error line printed along the way also fails the test.
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out, {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card5", "shown \"" + ground + "\"",
              "ui/plant/plant_ui_view", "tapped " + ground, "shown \"" + ground + "/time\"",
              "pressed " + ui + "plant_ui_view/Core/Bottom/btnBottomList/btnzijiaoshuiyici",
              "shown \"" + ground + "/tree\"", "shown \"ui/charge_activity/charge_reward_view\""});
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    TestSupport::ExpectInOrder(dev, {"farm: seed 6001 planted on 1001", "farm: ground 1001 watered 1 times",
                                     "farm: ground 1001 harvested"});
    // With an error code, remove_all does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
