// The activity mini-games in the local run: the main screen's activity button, the golden eggs' tab, one egg
// smashed through its price dialog, with the dev server's draw coming back as the smashed egg and the next
// price; then the god of wealth's and recruiting the wealth's tabs from the same window.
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
const std::string kEggs = kWindow + "viewRoot/active_goldenegg_view/";
const std::string kGod = kWindow + "viewRoot/god_of_wealth_view/";
const std::string kRecruit = kWindow + "viewRoot/recruit_the_wealth_view/";
const std::string kAward = "/Main/ui/get_award/get_award_view/bg";
const std::string kDialog = "/Main/ui/treasure/treasure_alert_res_view/core/";

TEST(FestiveGamesLocalRun, TheEggsTabSmashesOneEggThroughItsPriceDialog) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The mini-games' tabs are found by their activities' ids wherever the list sorts them.
    auto tab = [](const std::string& id) {
        return "scroll " + kTabs + "tab" + id + "\npress " + kTabs + "tab" + id;
    };
    const std::string script = "wait 0.5\npress " + kMain + "topLeftBtnListGrid/btnActivity\nuntil 60 " +
                               kTabs + "tab97115054\n" + tab("97115054") + "\nuntil 60 " + kEggs +
                               "cost/m_lb_CostNum 10\npress " + kEggs + "eggs/egg0\nuntil 60 " + kDialog +
                               "btnConfirm\npress " + kDialog + "btnConfirm\nuntil 60 " + kEggs +
                               "cost/m_lb_CostNum 20\nstate\n" +
                               // The wealth games, from the same window once the prize's pop-up is closed.
                               "until 60 " + kAward + "\npress " + kAward + "\n" + tab("97115043") +
                               "\nuntil 60 " + kGod + "m_labelDesc god of wealth\n" + tab("97115044") +
                               "\nuntil 60 " + kRecruit + "m_labelDesc god of wealth\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("festive", script);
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
                               "pressed " + kTabs + "tab97115043",
                               "shown \"" + kGod + "m_labelDesc god of wealth\"",
                               "pressed " + kTabs + "tab97115044",
                               "shown \"" + kRecruit + "m_labelDesc god of wealth\"",
                           });
    ExpectInOrder(run.dev, {"festive: egg 0 of activity 97115054 smashed, prize 1"});
}

}  // namespace
