// The recharge entries in the local run: the main screen's recharge and diamond buttons offer the first
// recharge before the recharge window; the card-payment edition's money tab and its platform calls; the
// voucher edition's balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
const std::string kOnce = "/Main/ui/first_recharge/first_recharge_once_view/core/";
const std::string kShop = "/Main/ui/recharge_shop/recharge_shop_view/core/";

// A new player's recharge button opens the one-time first-recharge offer, not the recharge window; its pay
// button sends the camp choice, whose reply opens the window. With the offer taken, the diamond button
// opens the recharge window at once.
TEST(RechargeLocalRun, TheRechargeButtonsOfferTheFirstRechargeFirst) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script =
        "until 60 " + kMain + "tableTopRight/btnCharge\npress " + kMain +
        "tableTopRight/btnCharge\nuntil 30 " + kOnce + "btnPay\nviews\npress " + kOnce +
        "btnPay\nuntil 30 /Main/ui/alert/select_view/core/btnConfirm\n"
        "press /Main/ui/alert/select_view/core/btnConfirm\nuntil 60 " +
        kShop + "sv/grid/good1/btnBuy\nviews\npress " + kShop + "closeBtn\nwait 1\npress " + kMain +
        "resources/btnDiamond\nuntil 30 " + kShop + "sv/grid/good1/btnBuy\nviews\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("recharge-first", script, 60);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out,
                  {"pressed " + kMain + "tableTopRight/btnCharge", "> views",
                   "ui/first_recharge/first_recharge_once_view", "pressed " + kOnce + "btnPay",
                   "pressed /Main/ui/alert/select_view/core/btnConfirm", "> views",
                   "ui/recharge_shop/recharge_shop_view", "pressed " + kMain + "resources/btnDiamond",
                   "> views", "ui/recharge_shop/recharge_shop_view"});
    // The first press opened the offer instead of the window.
    const size_t firstViews = run.out.find("> views");
    ASSERT_NE(firstViews, std::string::npos);
    const size_t next = run.out.find("> ", firstViews + 2);
    EXPECT_EQ(run.out.substr(firstViews, next - firstViews).find("ui/recharge_shop/recharge_shop_view"),
              std::string::npos)
        << run.out;
    // After the choice no offer is left: the diamond button opened no pop-up.
    const size_t last = run.out.rfind("> views");
    EXPECT_EQ(run.out.find("first_recharge_once_view", last), std::string::npos) << run.out;
}

// The card-payment edition: the money tab holds the card-payment group; each button is a call to the
// platform's card store, which the local platform stand-in records.
TEST(RechargeLocalRun, TheCardEditionPaysByCardThroughThePlatform) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script = "until 60 " + kMain + "resources/btnGold\npress " + kMain +
                               "resources/btnGold\nuntil 30 " + kShop + "tabs/tab0\npress " + kShop +
                               "tabs/tab0\nuntil 30 " + kShop + "traditionalGo/cardBtn\nuntil 5 " + kShop +
                               "traditionalGo/myCardFirstRecharge\npress " + kShop +
                               "traditionalGo/cardBtn\npress " + kShop + "traditionalGo/mcroBtn\nscreen\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "recharge-card", script, 60, TestSupport::ShippedDevServerData(), "--edition 1073");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(
        run.out,
        {"pressed " + kShop + "tabs/tab0", "platform: card payment recorded (pirn_pay Type=card|ServerId=",
         "|RoleId=1001|PayDescription=透传)", "pressed " + kShop + "traditionalGo/cardBtn",
         "platform: card payment recorded (pirn_pay Type=small|ServerId=",
         "pressed " + kShop + "traditionalGo/mcroBtn", "> screen", kShop + "traditionalGo/cardBtn"});
    // The money tab lists no goods beside the group.
    const size_t screen = run.out.rfind("> screen");
    EXPECT_EQ(run.out.find(kShop + "sv/grid/good", screen), std::string::npos) << run.out;
}

// The voucher edition shows the balance its store reports.
TEST(RechargeLocalRun, TheVoucherEditionShowsTheVoucherBalance) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script = "until 60 " + kMain + "resources/btnGold\npress " + kMain +
                               "resources/btnGold\nuntil 30 " + kShop + "zuanShiJuan\nscreen\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "recharge-voucher", script, 60, TestSupport::ShippedDevServerData(), "--edition 932");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"pressed " + kMain + "resources/btnGold", "> screen",
                            kShop + "zuanShiJuan/zuanShiJuanCount  UILabel  text=\"120\""});
}

}  // namespace
