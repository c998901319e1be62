// The treasure-robbing guide in the local run: a won stage takes the account to the level that opens
// treasure robbing; its guide leads through its highlighted copies from the main screen's story to a rob,
// whose battle ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

TEST(TreasureGuideLocalRun, TheLevelUpLeadsThroughTheGuidesCopiesToARob) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-treasure-guide-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string o = "/Main/ui/newhand/newhand_view/core/";
    const std::string story = "/Main/ui/story/story_view";
    const std::string rob = o + "player0(Clone)/btnOneWar";
    const std::string script =
        "fight 1010101\nwait 3\npress /Main/ui/levelup/levelup_view/mask\n"
        "until 30 " +
        story + "/core/labelContent combine treasures!\npress " + story + "/screen\n" + "until 10 " + o +
        "btnCore\npress " + o + "btnCore\n" + "until 10 " + o + "func_76(Clone)\npress " + o +
        "func_76(Clone)\n" + "until 30 " + o + "debris1(Clone)\npress " + o + "debris1(Clone)\n" +
        "until 30 " + rob + "\nscreen\npress " + rob + "\n" + "until 60 ui/battle/battle_view\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 240);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out, {"fight: won", "pressed /Main/ui/levelup/levelup_view/mask",
              "shown \"" + story + "/core/labelContent combine treasures!", "pressed " + o + "btnCore",
              "pressed " + o + "func_76(Clone)", "pressed " + o + "debris1(Clone)",
              "/Main/newhand  NewHandProxy,NewHandController,StepTreasure",
              // The copy of the first target robs once only.
              o + "player0(Clone)/btnFiveWar  UISprite,UIBoxCollider,UIButton  inactive", "pressed " + rob,
              "shown \"ui/battle/battle_view\"", "> views"});
    // The battle ended the guide: the overlay is gone.
    const size_t views = out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << out;
    EXPECT_EQ(out.find("ui/newhand/newhand_view", views), std::string::npos) << out;
    TestSupport::ExpectInOrder(TestSupport::DevServerLog(dir / "data"),
                               {"campaign: stage 1010101 won", "treasure: rob of "});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
