// The local run's growth tabs through the console: the main screen's hero button, hero 101 (second in the
// list), the one-key wear that swaps in the better sword from the bag, the hero's story, the wings tab and
// one upgrade (the luck rate as the dev server answers it) and its preview, then the detail screen's
// awakening tab: both awakening items put in, then the awakening and the levels it flies; last the
// fates-and-combos tab's rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

TEST(HeroGrowthLocalRun, WingsAndAwakeningFromTheHeroScreen) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-growth-localrun-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // The data file's account, at the level that opens wings and awakening.
    nlohmann::json dev =
        nlohmann::json::parse(std::ifstream(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json"));
    dev["accounts"]["local"]["level"] = 30;
    // Both awakening items of the first step, its consumed item, and feathers for the wings.
    for (auto [id, count] :
         std::vector<std::pair<int, int>>{{140001, 1}, {140002, 1}, {140003, 1}, {150001, 7}})
        dev["accounts"]["local"]["items"].push_back({id, count});
    const fs::path devData = data.string() + "-devserver.json";
    std::ofstream(devData) << dev.dump();

    const std::string view = "/Main/ui/hero/hero_arrange_view/core/";
    const std::string wings = view + "contents/content3/bottomView/";
    const std::string detail = "/Main/ui/hero/hero_detail_view/core/";
    const std::string awake = detail + "contents/content8/";
    const std::string league = detail + "contents/content9/root/parent/";
    const std::string story = "/Main/ui/hero/hero_story_view/core/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
        "until 60 " +
        view +
        "left/svHeroes/gdHeroes/hero1/mainHeroTag 12\n"
        "press " +
        view +
        "left/svHeroes/gdHeroes/hero1\n"
        "until 60 " +
        view +
        "equip/normalEquip/slot0/equipName Iron Sword\n"
        "press " +
        view +
        "equip/oneKeyBtn\n"
        "until 60 " +
        view +
        "equip/normalEquip/slot0/equipName Bright Sword\n"
        "press " +
        view +
        "hero/goHeroTopBar/storyBtn\n"
        "until 60 " +
        story +
        "labelTitle Guan Yu\n"
        "press " +
        story +
        "closeBtn\n"
        "press " +
        view +
        "tabs/tab3\n"
        "until 60 " +
        wings +
        "sliderLabel Luck 0/10\n"
        "press " +
        wings +
        "btnUpgrade\n"
        "until 60 " +
        wings +
        "sliderLabel Luck 5/10\n"
        "until 60 " +
        wings +
        "needTotalResCount 5\n"
        "press " +
        view +
        "contents/content3/btnPreview\n"
        "until 60 /Main/ui/hero/wings_view/core/content/wingsName Wings\n"
        "press /Main/ui/hero/wings_view/core/closeBtn\n"
        "press " +
        view +
        "hero/otherGameobject/gridBtn/detailBtn\n"
        "press " +
        detail +
        "tabs/tab8\n"
        "until 60 " +
        awake +
        "maxObject/awakeBtn/awakeBtnLable Put in all\n"
        "press " +
        awake +
        "maxObject/awakeBtn\n"
        "until 60 " +
        awake +
        "maxObject/awakeBtn/awakeBtnLable Awaken\n"
        "press " +
        awake +
        "maxObject/awakeBtn\n"
        "until 60 " +
        awake +
        "starLevel Awakening 0-1\n"
        "until 60 Awakening up 1\n"
        "press " +
        detail +
        "tabs/tab9\n"
        "until 60 " +
        league +
        "titleTemplate(Clone)/describe Combo skill\n"
        "until 60 " +
        league +
        "fateTemplate(Clone)/describe Peach garden oath\n"
        "screen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(data, script, "", devData.string(), 150);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("something covers"), std::string::npos) << run.out;
    TestSupport::ExpectInOrder(run.out,
                               {"shown \"" + view + "equip/normalEquip/slot0/equipName Bright Sword\"",
                                "shown \"" + wings + "sliderLabel Luck 5/10\"",
                                "shown \"" + awake + "maxObject/awakeBtn/awakeBtnLable Awaken\"",
                                "shown \"" + awake + "starLevel Awakening 0-1\"", "shown \"Awakening up 1\"",
                                "shown \"" + league + "fateTemplate(Clone)/describe Peach garden oath\""});
    const std::string log = TestSupport::DevServerLog(data);
    EXPECT_NE(log.find("hero growth: 101 wings level 0, rate 5"), std::string::npos) << log;
    EXPECT_NE(log.find("hero growth: 101 holds 2 awakening items"), std::string::npos) << log;
    EXPECT_NE(log.find("hero growth: 101 awakened to level 1"), std::string::npos) << log;
    EXPECT_NE(log.find("equip: hero 101 one-key wears 1 pieces"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::remove(devData, ec);
}

}  // namespace
