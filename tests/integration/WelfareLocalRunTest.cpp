// The welfare panel and the recharge window in the local run: the main screen's welfare button, signing
// today on the monthly calendar; the recharge button, paying for a good through the platform stand-in, and
// the VIP level and diamonds after it.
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

struct WelfareRun {
    std::string out, dev;
    int status = -1;
};

WelfareRun RunWith(const std::string& name, const std::string& script) {
    const fs::path dir = fs::temp_directory_path() / ("zel-welfare-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 60);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    return {run.out, dev, run.status};
}

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
const std::string kSign =
    "/Main/ui/diao_chan_reward/diao_chan_reward_view/core/content4/new_sign_activity_view/";
const std::string kShop = "/Main/ui/recharge_shop/recharge_shop_view/core/";

TEST(WelfareLocalRun, SignsTodayOnTheCalendar) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script = "until 60 " + kMain + "btnReward\npress " + kMain + "btnReward\nuntil 60 " +
                               kMain + "goRewardSubMenu/Table/btnDiaoChanReward\npress " + kMain +
                               "goRewardSubMenu/Table/btnDiaoChanReward\nuntil 60 " + kSign +
                               "goSign\npress " + kSign + "goSign\nuntil 60 " + kSign +
                               "lbAlreadySignHint\nstate\n";
    WelfareRun run = RunWith("sign", script);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"pressed " + kMain + "goRewardSubMenu/Table/btnDiaoChanReward",
                            "pressed " + kSign + "goSign", "state: player"});
    ExpectInOrder(run.dev, {"welfare: calendar sign 1 day", "-> 0"});
}

TEST(WelfareLocalRun, APaidGoodRaisesTheVipLevelAndTheDiamonds) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The recharge tab lists the goods last to first: good0 is the month card, good1 the 60 diamonds.
    // A new player's recharge button offers the one-time first recharge first; its choice opens the window.
    const std::string once = "/Main/ui/first_recharge/first_recharge_once_view/core/btnPay";
    const std::string confirm = "/Main/ui/alert/select_view/core/btnConfirm";
    const std::string script = "until 60 " + kMain + "tableTopRight/btnCharge\npress " + kMain +
                               "tableTopRight/btnCharge\nuntil 30 " + once + "\npress " + once +
                               "\nuntil 30 " + confirm + "\npress " + confirm + "\nuntil 60 " + kShop +
                               "sv/grid/good1/btnBuy\npress " + kShop +
                               "sv/grid/good1/btnBuy\nuntil 60 vip 2\nstate\n";
    WelfareRun run = RunWith("pay", script);
    EXPECT_EQ(run.status, 0) << run.out;
    // 500 diamonds and 60 bought; the 60 of VIP exp reach VIP 2.
    ExpectInOrder(run.out, {"pressed " + kMain + "tableTopRight/btnCharge", "pressed " + once,
                            "pressed " + kShop + "sv/grid/good1/btnBuy", "vip 2, gold 5000, diamonds 560"});
    ExpectInOrder(run.dev, {"credited: 60 diamonds"});
}

}  // namespace
