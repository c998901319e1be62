// The activity window in the local run: the main screen's activity button, its tabs and a sign-in day
// claimed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

struct ActivityRun {
    std::string out, dev;
    int status = -1;
};

ActivityRun RunWith(const std::string& name, const std::string& script) {
    const fs::path dir =
        fs::temp_directory_path() / ("zel-activity-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 90);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return {run.out, dev, run.status};
}

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
const std::string kWindow = "/Main/ui/activity/activity_view/";
const std::string kTabs = kWindow + "m_scrollView/m_grid/";
const std::string kSignDay0 = kWindow + "viewRoot/sign_view/m_scrollView/m_grid/day0/";

TEST(ActivityLocalRun, WalksTheTabsAndClaimsASignInDay) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script = "wait 0.5\npress " + kMain + "topLeftBtnListGrid/btnActivity\nuntil 60 " +
                               kTabs + "tab1103\npress " + kTabs + "tab1104\nuntil 60 " + kWindow +
                               "viewRoot/activity_choose_view\npress " + kTabs + "tab1102\nuntil 60 " +
                               kWindow + "viewRoot/fund_view\npress " + kTabs + "tab1103\nuntil 60 " +
                               kSignDay0 + "ReceiveBtn\npress " + kSignDay0 + "ReceiveBtn\nuntil 60 " +
                               kSignDay0 + "AlreadyGotLabel\nstate\n";
    ActivityRun run = RunWith("flow", script);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {
                               "pressed " + kMain + "topLeftBtnListGrid/btnActivity",
                               "pressed " + kTabs + "tab1104",
                               "pressed " + kTabs + "tab1102",
                               "pressed " + kTabs + "tab1103",
                               "pressed " + kSignDay0 + "ReceiveBtn",
                               "> state",
                           });
    ExpectInOrder(run.dev, {"activity 1103 row 0 claimed"});
}

}  // namespace
