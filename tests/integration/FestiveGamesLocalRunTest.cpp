// The activity mini-games in the local run: the main screen's activity button, the golden eggs' tab, one egg
// smashed through its price dialog, with the dev server's draw coming back as the smashed egg and the next
// price.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
const std::string kWindow = "/Main/ui/activity/activity_view/";
const std::string kTabs = kWindow + "m_scrollView/m_grid/";
const std::string kEggs = kWindow + "viewRoot/active_goldenegg_view/";
const std::string kDialog = "/Main/ui/treasure/treasure_alert_res_view/core/";

TEST(FestiveGamesLocalRun, TheEggsTabSmashesOneEggThroughItsPriceDialog) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-festive-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The mini-games' tabs come last in the list: it is dragged up to them first.
    const std::string script = "wait 0.5\npress " + kMain + "topLeftBtnListGrid/btnActivity\nuntil 60 " +
                               kTabs + "tab1103\ndrag " + kTabs + "tab1104 0 900\npress " + kTabs +
                               "tab97115054\nuntil 60 " + kEggs + "cost/m_lb_CostNum 10\npress " + kEggs +
                               "eggs/egg0\nuntil 60 " + kDialog + "btnConfirm\npress " + kDialog +
                               "btnConfirm\nuntil 60 " + kEggs + "cost/m_lb_CostNum 20\nstate\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 90);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {
                               "pressed " + kMain + "topLeftBtnListGrid/btnActivity",
                               "pressed " + kTabs + "tab97115054",
                               "pressed " + kEggs + "eggs/egg0",
                               "pressed " + kDialog + "btnConfirm",
                               // The next smash costs the second price.
                               "shown \"" + kEggs + "cost/m_lb_CostNum 20\"",
                               // The first prize of the pool: 500 gold on the 5000 the account starts with.
                               "gold 5500",
                           });
    ExpectInOrder(dev, {"festive: egg 0 of activity 97115054 smashed, prize 1"});
}

}  // namespace
