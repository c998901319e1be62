// The first-weapon guide in the local run: the dev server announces the weapon to the account that has
// reached its level, and the console presses what the guide highlights, from the main screen's hero button
// through the weapon slot, the choice list and the multi-strengthen to the detail screen's close.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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
    // The data's notice switch names the account "weapon"; the run prepares it at the notice's level, its
    // hero without a weapon and an unworn weapon in its bag.
    nlohmann::json data =
        nlohmann::json::parse(std::ifstream(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json"));
    data["accounts"]["weapon"] = nlohmann::json::parse(
        R"({"name": "Wes", "level": 12, "exp": 340, "vipLevel": 1, "gender": 1, "photo": 102,
            "heroes": [{"templateId": 102, "level": 10, "star": 4}], "gold": 50000, "diamonds": 500,
            "stamina": 40, "energy": 20, "items": [[5001, 1]]})");
    const fs::path file = dir / "local.json";
    std::ofstream(file) << data.dump();
    const TestSupport::ClientRun run =
        TestSupport::RunLocalClient(dir / "data", script, "--user weapon", file.string(), 60);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string o = kOverlay;
    ExpectInOrder(run.out,
                  {"pressed " + story + "/screen", "pressed " + o + "btnHero(Clone)",
                   "pressed " + o + "slot0(Clone)", "pressed " + o + "template(Clone)(Clone)",
                   "pressed " + o + "slot0(Clone)", "pressed " + o + "btnFive(Clone)",
                   "pressed " + o + "closeBtn(Clone)", "guide: step 2147483647, function open \"\""});
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/newhand/newhand_view", views), std::string::npos) << run.out;
    ExpectInOrder(dev, {"guide: first weapon notice to weapon", "equip: hero", "equip: strengthening of 1"});
}

}  // namespace
