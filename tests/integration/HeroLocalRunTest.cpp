// The local run's hero screens through the console: the main screen's hero button, a hero of the list (the
// account's main hero is 105, so 101 stands second), the
// info tab's fate buttons, the train tab and an experience item (level and experience as the dev server
// answers them), then strengthening.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

TEST(HeroLocalRun, TrainingAndStrengtheningAHeroFromTheMainScreen) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-hero-localrun-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // The data file's account with five experience items of 500 each.
    nlohmann::json dev =
        nlohmann::json::parse(std::ifstream(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json"));
    // (the main hero has no train tab)
    dev["accounts"]["local"]["items"].push_back({120000002, 5});
    const fs::path devData = data.string() + "-devserver.json";
    std::ofstream(devData) << dev.dump();

    const std::string view = "/Main/ui/hero/hero_arrange_view/core/";
    const std::string train = view + "contents/content1/";
    const std::string streng = view + "contents/content2/";
    const std::string info = view + "contents/content0/scrollView/table/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
        "until 60 " +
        view +
        "left/svHeroes/gdHeroes/hero1/mainHeroTag 12\n"
        "press " +
        view +
        "left/svHeroes/gdHeroes/hero1\n"
        "until 60 " +
        info +
        "hvifbt(Clone)/title Active fates\n"
        "press " +
        view +
        "tabs/tab1\n"
        "until 60 " +
        train +
        "expContentLabel 0/1680\n"
        "press " +
        train +
        "scrollView/heroViewTrainItemParent/item120000002\n"
        "until 60 " +
        train +
        "expContentLabel 500/1680\n"
        "screen\n"
        "press " +
        view +
        "tabs/tab2\n"
        "press " +
        streng +
        "btnStrengthen\n"
        "until 60 " +
        streng +
        "strengthenGame/needLevel /15\n"
        "screen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(data, script, "", devData.string(), 120);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("something covers"), std::string::npos) << run.out;
    TestSupport::ExpectInOrder(
        run.out, {"shown \"" + info + "hvifbt(Clone)/title Active fates\"",
                  "shown \"" + train + "expContentLabel 500/1680\"", "> screen", train + "heroLevel  ",
                  "Lv. 12/120", "shown \"" + streng + "strengthenGame/needLevel /15\""});
    const std::string log = TestSupport::DevServerLog(data);
    EXPECT_NE(log.find("hero: 101 fed 500 experience: level 12, experience 500"), std::string::npos) << log;
    EXPECT_NE(log.find("hero: 101 strengthened to 1"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::remove(devData, ec);
}

}  // namespace
