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
    EXPECT_NE(log.find("equip: hero 101 one-key wears 5 pieces"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::remove(devData, ec);
}

// One-key equip through the console for Guan Yu (101) and then the main hero Ann (105, nothing worn): the
// dev server knows every piece of the bag, the account's own pieces included, so each request is answered.
// Guan Yu takes the better sword, the jewel and the free pieces of the second set; Ann then fills each part
// a piece is left for (the armour and boots have none and stay empty).
TEST(HeroGrowthLocalRun, OneKeyEquipFillsEverySlotABagPieceFits) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-onekey-localrun-" + std::to_string(getpid()));
    fs::remove_all(data);
    const std::string view = "/Main/ui/hero/hero_arrange_view/core/";
    const std::string slots = view + "equip/normalEquip/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
        "until 60 " +
        view +
        "left/svHeroes/gdHeroes/hero1/mainHeroTag\n"
        "press " +
        view +
        "left/svHeroes/gdHeroes/hero1\n"
        "until 60 " +
        slots +
        "slot0/equipName Iron Sword\n"
        "press " +
        view +
        "equip/oneKeyBtn\n"
        "until 60 " +
        slots +
        "slot5/equipName Jade Seal\n"
        "find equipName\n"
        "press " +
        view +
        "left/svHeroes/gdHeroes/hero0\n"
        "press " +
        view +
        "equip/oneKeyBtn\n"
        "until 60 " +
        slots +
        "slot1/equipName Leather helmet\n"
        "find equipName\n";
    TestSupport::ClientRun run =
        TestSupport::RunLocalClient(data, script, "", TestSupport::ShippedDevServerData(), 120);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    const std::string log = TestSupport::DevServerLog(data);
    EXPECT_NE(log.find("equip: hero 101 one-key wears 5 pieces\n"), std::string::npos) << log;
    EXPECT_NE(log.find("equip: hero 105 one-key wears 3 pieces\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    const size_t guanYu = run.out.find("> find equipName");
    const size_t ann = run.out.find("> find equipName", guanYu + 1);
    ASSERT_NE(ann, std::string::npos) << run.out;
    for (const char* shown :
         {"slot0/equipName  text=\"Bright Sword\"", "slot5/equipName  text=\"Jade Seal\""})
        EXPECT_NE(run.out.find(slots + shown, guanYu), std::string::npos) << shown << "\n" << run.out;
    // Every piece in the demo carries a name, the weapon she is given among them.
    for (const char* shown : {"slot0/equipName  text=\"Steel Sword\"",
                              "slot1/equipName  text=\"Leather helmet\"", "slot2/equipName  text=\"\"",
                              "slot3/equipName  text=\"\"", "slot4/equipName  text=\"White Horse\""})
        EXPECT_NE(run.out.find(slots + shown, ann), std::string::npos) << shown << "\n" << run.out;
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
