// The seven-day event in the local run: the main screen's seven-day button opens the server's event on its
// current day; the first day's goal is claimed (its 50 diamonds go to the account) and its half-price pack
// bought with the account's diamonds; the contest button of the merged servers answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

const std::string kMain = "/Main/ui/mainui/main_ui_view/tableTopRight/";
const std::string kMainScreen = "/Main/ui/mainui/main_ui_view/";
// The merged-server events' menu, opened by its entry on the main screen.
const std::string kMergeMenu = kMainScreen + "goMergeServerEventMenu/tableMergeServerEvents/";
const std::string kSeven = "/Main/ui/sevendays_award/sevendays_award_view/core/";
const std::string kAward = "/Main/ui/get_award/get_award_view/core/confirmBtn";
const std::string kContest = "/Main/ui/seven_day_ranking/seven_day_ranking_view/core/";

TEST(SevenDaysLocalRun, ClaimsAGoalBuysTheHalfPricePackAndOpensTheContest) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-sevendays-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string script =
        "wait 0.5\npress " + kMain + "btn7DayUnit0\nuntil 60 " + kSeven + "days/day1\n" +
        // The server is a day and an hour old: day 2 is shown first.
        "until 30 " + kSeven + "currDayNum Day 2\n" + "press " + kSeven + "days/day0\nuntil 30 " + kSeven +
        "scrollView/grid/goal1/getBtn\n" + "press " + kSeven + "scrollView/grid/goal1/getBtn\nuntil 60 " +
        kAward + "\npress " + kAward + "\nuntil 60 " + kSeven + "scrollView/grid/goal1/alreadyGet Claimed\n" +
        "press " + kSeven + "tabs/tab3\nuntil 30 " + kSeven + "halfSale/buyBtn\npress " + kSeven +
        "halfSale/buyBtn\nuntil 30 /Main/ui/alert/select_view/core/btnConfirm\n" +
        "press /Main/ui/alert/select_view/core/btnConfirm\nuntil 60 " + kSeven +
        "halfSale/alreadyBuy Bought\n" + "until 60 diamonds 490\nstate\nwait 3\npress " + kSeven +
        "closeBtn\nwait 1\n" +
        // The merged servers' contest: its first day's leader comes with the info reply.
        "press " + kMainScreen + "btnMergeServerEvent\npress " + kMergeMenu +
        "btnSevenDayRanking\nuntil 30 " + kContest + "tabs/tab0\npress " + kContest + "tabs/tab0\nuntil 60 " +
        kContest + "ranking1Name Ann\nscreen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    EXPECT_EQ(run.status, 0) << run.out << dev;
    ExpectInOrder(run.out, {"pressed " + kMain + "btn7DayUnit0", "shown \"" + kSeven + "currDayNum Day 2\"",
                            "pressed " + kSeven + "scrollView/grid/goal1/getBtn",
                            "shown \"" + kSeven + "scrollView/grid/goal1/alreadyGet Claimed\"",
                            "pressed /Main/ui/alert/select_view/core/btnConfirm",
                            "shown \"" + kSeven + "halfSale/alreadyBuy Bought\"", "shown \"diamonds 490\"",
                            "pressed " + kMergeMenu + "btnSevenDayRanking",
                            "shown \"" + kContest + "ranking1Name Ann\""});
    EXPECT_NE(dev.find("sevenDays: claim 1 choice 0 -> 0"), std::string::npos) << dev;
    EXPECT_NE(dev.find("sevenDays: half-price 4 -> 0"), std::string::npos) << dev;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
