// The prize wheel in the local run: the main screen's activity button, the wheel's tab, ten spins confirmed,
// paid, drawn by the dev server and shown until the wheel stops and the tally lists the prizes; then the
// spin counts' ranking from the same window.
#include <gtest/gtest.h>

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
const std::string kWheel = kWindow + "viewRoot/turn_table_view/";
const std::string kRanking = kWindow + "viewRoot/turn_table_rank_list_view/";
const std::string kAlert = "/Main/ui/treasure/treasure_alert_res_view/core/";

TEST(LuckyDrawLocalRun, TenSpinsOfTheWheelArePaidDrawnAndTallied) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The wheel's tabs are found by their activities' ids wherever the list sorts them.
    const std::string script =
        "wait 0.5\npress " + kMain + "topLeftBtnListGrid/btnActivity\nuntil 60 " + kTabs +
        "tab9711401\nscroll " + kTabs + "tab9711401\npress " + kTabs + "tab9711401\nuntil 60 " + kWheel +
        "btnTen/tenTime\npress " + kWheel + "btnTen\nuntil 60 " + kAlert + "btnConfirm\npress " + kAlert +
        "btnConfirm\nuntil 60 " + kWheel + "scrollView/table/totalCount 10\nuntil 60 " + kWheel +
        "scrollView/table/awards/prizeInfo Won\nstate\n" +
        // The spin counts' ranking, from the same window once the wheel has turned to its stop (the input
        // mask covers the window until then).
        "wait 10\nscroll " + kTabs + "tab9711402\npress " + kTabs + "tab9711402\nuntil 60 " + kRanking +
        "lbMyRanking My rank\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("luckydraw", script);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {
                               "pressed " + kMain + "topLeftBtnListGrid/btnActivity",
                               "pressed " + kTabs + "tab9711401",
                               "pressed " + kWheel + "btnTen",
                               "pressed " + kAlert + "btnConfirm",
                               "shown \"" + kWheel + "scrollView/table/awards/prizeInfo Won\"",
                               // 100 diamonds paid for ten spins; the dev server's fixed draw gives back 3000
                               // gold and the four diamond prizes (10 + 20 + 30 + 40).
                               "gold 8000, diamonds 500",
                               "scrolled to " + kTabs + "tab9711402",
                               "pressed " + kTabs + "tab9711402",
                               "shown \"" + kRanking + "lbMyRanking My rank\"",
                           });
    ExpectInOrder(run.dev, {"lucky draw 9711401: 10 spins, 10 prizes, 100 paid"});
}

}  // namespace
