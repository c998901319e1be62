// The activity window in the local run: the main screen's activity button, its tabs, a sign-in day claimed,
// the month card bought and its day claimed, and a level pack bought from a tab below the list's fold.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
const std::string kWindow = "/Main/ui/activity/activity_view/";
const std::string kTabs = kWindow + "m_scrollView/m_grid/";
const std::string kSignDay0 = kWindow + "viewRoot/sign_view/m_scrollView/m_grid/day0/";

const std::string kAward = "/Main/ui/get_award/get_award_view/bg";
const std::string kCard = kWindow + "MonthlyCardGo/tbCards/cardTemplate(Clone)/";
const std::string kPack = kWindow + "viewRoot/activity_level_gift_view/scrollView/grid/goods0/";

TEST(ActivityLocalRun, WalksTheTabsClaimsASignInDayAndBuysTheMonthCardAndALevelPack) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // Each tab is found by its activity's id wherever the list sorts it (claimable ones come first), the
    // list scrolled to it as a player would.
    auto tab = [](const std::string& id) {
        return "scroll " + kTabs + "tab" + id + "\npress " + kTabs + "tab" + id;
    };
    const std::string script =
        "wait 0.5\npress " + kMain + "topLeftBtnListGrid/btnActivity\nuntil 60 " + kTabs + "tab1103\n" +
        tab("1104") + "\nuntil 60 " + kWindow + "viewRoot/activity_choose_view\n" + tab("1102") +
        "\nuntil 60 " + kWindow + "viewRoot/fund_view\n" + tab("1103") + "\nuntil 60 " + kSignDay0 +
        "ReceiveBtn\npress " + kSignDay0 + "ReceiveBtn\nuntil 60 " + kSignDay0 + "AlreadyGotLabel\nstate\n" +
        // The day's reward pop-up is closed before the next tab.
        "until 60 " + kAward + "\npress " + kAward + "\n" +
        // The month card: paid as a recharge, then its first day claimed.
        tab("1101") + "\nuntil 60 " + kCard + "cardReceiveBtn\npress " + kCard + "cardReceiveBtn\nuntil 60 " +
        kCard + "cardReceiveBtn/cardBtnLabel Claim\npress " + kCard + "cardReceiveBtn\nuntil 60 " + kCard +
        "cardAlreadyReceivedLabel\nuntil 60 " + kAward + "\npress " + kAward + "\n" + "state\n" +
        // The level gift's tab lies below the list's fold.
        tab("1105") + "\nuntil 60 " + kPack + "ReceiveBtn\npress " + kPack +
        "ReceiveBtn\nuntil 60 /Main/ui/shop/buygood_choose_num_view/core/btnConfim\n" +
        "press /Main/ui/shop/buygood_choose_num_view/core/btnConfim\nuntil 60 " + kPack +
        "AlreadyGotLabel\nstate\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("activity-flow", script);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {
                               "pressed " + kMain + "topLeftBtnListGrid/btnActivity",
                               "pressed " + kTabs + "tab1104",
                               "pressed " + kTabs + "tab1102",
                               "pressed " + kTabs + "tab1103",
                               "pressed " + kSignDay0 + "ReceiveBtn",
                               "> state",
                               "pressed " + kTabs + "tab1101",
                               "shown \"" + kCard + "cardAlreadyReceivedLabel\"",
                               // 500 + 300 for the card's payment + 100 for its first day.
                               "diamonds 900",
                               "scrolled to " + kTabs + "tab1105",
                               "pressed " + kTabs + "tab1105",
                               "pressed /Main/ui/shop/buygood_choose_num_view/core/btnConfim",
                               "shown \"" + kPack + "AlreadyGotLabel\"",
                               // The level-10 pack's first good costs 60 diamonds.
                               "diamonds 840",
                           });
    ExpectInOrder(run.dev, {"activity 1103 row 0 claimed", "activity: month card 1 bought",
                            "activity 1101 card 1 claimed", "shop: bought 1 of good 0 in shop 23"});
}

}  // namespace
