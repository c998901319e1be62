// The equipment detail screen in the local run: a treasure of the bag opens it through its refine function,
// and the refine button's request reaches the dev server, which raises the level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;

TEST(EquipLocalRun, ATreasureFromTheBagOpensTheDetailScreenAndRefines) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-equip-local-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bag = "/Main/ui/bag_new/bag_new_view/core/svItems/gdItems/wrapItems/0/";
    const std::string detail = "/Main/ui/equipnew/equip_new_view/core/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/btnNewBag\n"
        "press /Main/ui/mainui/main_ui_view/goBagSubMenu/Table/btnBagNewTreasure\n"
        "press " +
        bag +
        "btnSwitchSubFunc\n"
        "press " +
        bag +
        "goSubFuncNode/grid/templateFuncButton(Clone)\n"
        "views\n"
        "press " +
        detail +
        "equipControlView/contents/refinePanel/treasureGo/btnRefine\n"
        "screen\n";
    const TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 40);
    std::ifstream devLog(dir / "data" / "zel-devserver.log");
    std::stringstream dev;
    dev << devLog.rdbuf();
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(run.status, 0) << run.out;
    // The detail screen opens on the refine tab, the only growth tab a treasure has in the demo.
    TestSupport::ExpectInOrder(
        run.out, {"ui/equipnew/equip_new_view",
                  "pressed " + detail + "equipControlView/contents/refinePanel/treasureGo/btnRefine",
                  detail + "equipName  UILabel  text=\"Brown Horse +0\"",
                  "tabs/tab2/Label  UILabel  text=\"Refine\"  active"});
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    // The dev server answered the request it got (the reply's arrival at the client is a later frame).
    EXPECT_NE(dev.str().find("equip: treasure refining of 7005 to 1"), std::string::npos)
        << dev.str() << run.out;
}

}  // namespace
