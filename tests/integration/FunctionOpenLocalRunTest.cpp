// The first-weapon guide in the local run: the dev server announces the weapon to the account that has
// reached its level, and the console presses what the guide highlights, from the main screen's hero button
// through the weapon slot, the choice list and the multi-strengthen to the detail screen's close.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ExpectInOrder;

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";

std::string PressCopy(const std::string& name, int seconds = 10) {
    const std::string path = std::string(kOverlay) + name;
    return "until " + std::to_string(seconds) + " " + path + "\npress " + path + "\n";
}

TEST(FunctionOpenLocalRun, TheFirstWeaponGuideIsPlayedToItsEnd) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-first-weapon-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string story = "/Main/ui/story/story_view";
    const std::string script = "until 60 " + story + "/core/labelContent a fine weapon\nwait 2\npress " +
                               story + "/screen\n" + PressCopy("btnHero(Clone)") + PressCopy("slot0(Clone)") +
                               PressCopy("template(Clone)(Clone)") + PressCopy("slot0(Clone)") +
                               PressCopy("btnFive(Clone)") + PressCopy("closeBtn(Clone)") +
                               "wait 1\nstate\nviews\n";
    // The shipped data prepares "weapon" at the notice's level, its hero without a weapon and an unworn
    // weapon in its bag, and its notice switch sends the first-weapon notice.
    const TestSupport::ClientRun run =
        TestSupport::RunLocalClient(dir / "data", script, "--user weapon",
                                    std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 60);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string o = kOverlay;
    ExpectInOrder(run.out,
                  {"pressed " + story + "/screen", "pressed " + o + "btnHero(Clone)",
                   "pressed " + o + "slot0(Clone)", "pressed " + o + "template(Clone)(Clone)",
                   "pressed " + o + "slot0(Clone)", "pressed " + o + "btnFive(Clone)",
                   "pressed " + o + "closeBtn(Clone)", "guide progress: finished, function open \"\""});
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/newhand/newhand_view", views), std::string::npos) << run.out;
    ExpectInOrder(dev, {"guide: first weapon notice to weapon", "equip: hero", "equip: strengthening of 1"});
}

}  // namespace
