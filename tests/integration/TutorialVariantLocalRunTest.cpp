// The tutorial variant in the local run: a user the dev server's data names gets the variant's settings with
// the resource update and plays its script from the loading screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ClientRun;
using TestSupport::ExpectInOrder;

struct TutorialVariantLocalRun : ::testing::Test {
    fs::path data;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
            << "build zel-client and zel-devserver first";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = fs::temp_directory_path() / ("zel-twrun-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(data);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::remove(data.string() + ".script", ec);
    }
};

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";

// The console presses what the variant highlights: the first battle's portrait at full anger; the battle's
// end opens the creation, the character is made and the home town shows the guide's button on the
// recruitment building. The dev server stores each report and leave point in the script's order.
TEST_F(TutorialVariantLocalRun, ANewAccountPlaysTheVariantFromTheLoadingScreen) {
    const std::string o = kOverlay;
    const std::string script = "until 90 " + o + "item_0(Clone)\npress " + o + "item_0(Clone)\n" +
                               "until 150 ui/mainui/main_ui_view\nuntil 10 " + o + "btnCore\nstate\n";
    ClientRun run = TestSupport::RunLocalClient(data, script, "--user new2 --name Ivora");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out,
                  {"New version local1tw", "tutorial: the first battle", "pressed " + o + "item_0(Clone)",
                   "character creation: creating Ivora", "home scene: home_new", "shown \"" + o + "btnCore\"",
                   "> state", "guide progress: step 400 (TW00400), function open \"\""});
    ExpectInOrder(TestSupport::DevServerLog(data),
                  {"guide: leave point 60000101 of new2", "guide: progress 200 of new2",
                   "guide: leave point 60000102 of new2", "guide: progress 300 of new2",
                   "game server: character Ivora created", "guide: progress 400 of new2",
                   "guide: leave point 70000101 of new2", "guide: leave point 70000102 of new2"});
}

}  // namespace
