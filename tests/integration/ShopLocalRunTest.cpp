// The shops in the local run: the main screen's shop button and its system-shop entry, a purchase of two
// through the quantity chooser, the state after it, then a free refresh that turns the goods over; and the
// dev server's own refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/features/ShopFeature.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

// Drives the real client against the dev server with a script of presses and waits, then compares
// what both printed. RunWith does one run in a temporary directory of its own and hands back the
// client's output, the server's log and the exit status in a ShopRun. The flow test needs the
// client to be built. The malformed-data test starts no client: it calls ShopFeature::Configure
// directly and checks the text of the error.
struct ShopRun {
    std::string out, dev;
    int status = -1;
};

ShopRun RunWith(const std::string& name, const std::string& script) {
    // The process id keeps test processes that run at the same time out of each other's data. Ids
    // are reused, so a directory left by an earlier run is removed first.
    const fs::path dir = fs::temp_directory_path() / ("zel-shop-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 60);
    // The log lies inside the directory, so it has to be read before the directory is removed.
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    // With an error code remove_all reports a failure instead of throwing, so a failed cleanup
    // does not fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return {run.out, dev, run.status};
}

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
// kGood0 is built from kShop, so kShop has to stay above it: constants in one source file are
// initialised in the order they are written.
const std::string kShop = "/Main/ui/shop/shop_view/core/";
const std::string kGood0 = kShop + "goods/scrollView/grid/good0/";
const std::string kChooser = "/Main/ui/shop/buygood_choose_num_view/core/";

TEST(ShopLocalRun, BuysTwoThroughTheChooserThenRefreshesTheGoods) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // A press that needs a new window or list is preceded by an until for its widget, since these
    // appear some time after the press that opens them. One press of btnAdd raises the count to
    // two. Waiting for gold 4400 holds back the state command until the purchase has reached the
    // client.
    const std::string script =
        "wait 0.5\npress " + kMain + "btnShop\nuntil 60 " + kMain +
        "goShopSubMenu/Table/btnSystemShop\npress " + kMain + "goShopSubMenu/Table/btnSystemShop\nuntil 60 " +
        kGood0 + "btnBuy\npress " + kGood0 + "btnBuy\nuntil 60 " + kChooser + "btnConfim\npress " + kChooser +
        "chooseCountNode/btnAdd\npress " + kChooser + "btnConfim\nuntil 60 gold 4400\nstate\npress " + kShop +
        "refresh/manualRefreshNode/refreshBtn\nuntil 60 " + kGood0 +
        "price1/goodPriceLabel text=\"50\"\nscreen\n";
    ShopRun run = RunWith("flow", script);
    EXPECT_EQ(run.status, 0) << run.out;
    // The spelling btnConfim belongs to the widget's path and has to match in the script and here.
    ExpectInOrder(run.out, {
                               "pressed " + kMain + "btnShop",
                               "pressed " + kMain + "goShopSubMenu/Table/btnSystemShop",
                               "pressed " + kGood0 + "btnBuy",
                               "pressed " + kChooser + "btnConfim",
                               // 5000 gold less two of 300; 3 of item 5001 and two goods of two.
                               "gold 4400",
                               "item 5001 x7",
                               "pressed " + kShop + "refresh/manualRefreshNode/refreshBtn",
                               "> screen",
                               // The goods turned over by one: the once-a-refresh good for 50 diamonds leads.
                               kGood0 + "price1/goodPriceLabel  UILabel  text=\"50\"",
                           });
    // The second list of 6 has to come after the refresh, which shows that the goods were sent
    // anew.
    ExpectInOrder(run.dev, {"shop: list of 6", "shop: bought 2 of good 0 in shop 1",
                            "shop: refresh 1 of shop 1", "shop: list of 6"});
}

TEST(ShopFeature, AMalformedKeyIsRefusedWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The cases go from the outermost object inwards, and each breaks one rule: [2, 1] lacks its
    // count, for example, and 300 is above the 255 allowed for maxNum.
    for (const Case& c : std::vector<Case>{
             {R"({"shop": []})", "shop: wants an object"},
             {R"({"shop": {"shops": [{"goods": []}]}})", "a shop wants a type"},
             {R"({"shop": {"shops": [{"type": 1, "goods": [{"cost": []}]}]}})", "a good wants what it sells"},
             {R"({"shop": {"shops": [{"type": 1, "goods": [{"sell": [2, 1]}]}]}})",
              "wants [type, id, count]"},
             {R"({"shop": {"shops": [{"type": 1, "goods": [{"sell": [2, 1, 1], "maxNum": 300}]}]}})",
              "maxNum 300 is not 0 to 255"},
         }) {
        Zel::DevServer::ShopFeature feature;
        // The error is caught by hand because its text matters as well as its type. If Configure
        // returns normally, the next line records the failure.
        try {
            feature.Configure(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            // Looks for the reason anywhere in the message, so the text around it may change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
