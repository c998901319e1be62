// The function-open guides in the local run: the dev server announces the first weapon and the hero gift to
// the accounts that have reached their levels, and the fourth-slot chain starts at a level-up, and the
// console presses what each guide highlights until it has ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ExpectInOrder;

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";
// The bag's cells, by their place in the shown list.
constexpr const char* kChips = "/Main/ui/bag_new/bag_new_view/core/svItems/gdItems/wrapItems/";

std::string PressCopy(const std::string& name, int seconds = 10) {
    const std::string path = std::string(kOverlay) + name;
    return "until " + std::to_string(seconds) + " " + path + "\npress " + path + "\n";
}

TEST(FunctionOpenLocalRun, TheFirstWeaponGuideIsPlayedToItsEnd) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string story = "/Main/ui/story/story_view";
    const std::string script = "until 60 " + story + "/core/labelContent a fine weapon\nwait 2\npress " +
                               story + "/screen\n" + PressCopy("btnHero(Clone)") + PressCopy("slot0(Clone)") +
                               PressCopy("template(Clone)(Clone)") + PressCopy("slot0(Clone)") +
                               PressCopy("btnFive(Clone)") + PressCopy("closeBtn(Clone)") +
                               "wait 1\nstate\nviews\n";
    // The shipped data prepares "weapon" at the notice's level, its hero without a weapon and an unworn
    // weapon in its bag, and its notice switch sends the first-weapon notice.
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "first-weapon", script, 60, TestSupport::ShippedDevServerData(), "--user weapon");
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
    ExpectInOrder(run.dev,
                  {"guide: first weapon notice to weapon", "equip: hero", "equip: strengthening of 1"});
}

// The hero gift: its story, the bag's button and the gift's use, whose heroes the reward pop-up shows and
// which closes by itself; the second story, the bag's close, the campaign button and the hub's card, and the
// chapter map ends the guide.
TEST(FunctionOpenLocalRun, TheHeroGiftGuideIsPlayedToItsEnd) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string label = "/Main/ui/story/story_view/core/labelContent ";
    const std::string script =
        "until 60 " + label + "A gift of heroes has arrived. Open it in the bag.\nstate\n" +
        PressCopy("btnBag(Clone)", 30) + PressCopy("m_multiNormalSelect(Clone)") +
        "until 10 /Main/ui/get_award/get_award_view\nstate\nuntil 30 " + label +
        "New heroes joined you. Now to the campaign!\n" + PressCopy("btn_close(Clone)", 30) +
        PressCopy("btnCopy(Clone)") + PressCopy("card0(Clone)") +
        "until 10 /Main/ui/map_new/chapter_info_view\n"
        "wait 1\nstate\nviews\nscreen /Main/ui/newhand/newhand_view\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "hero-gift", script, 60, TestSupport::ShippedDevServerData(), "--user gift");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string o = kOverlay;
    ExpectInOrder(
        run.out,
        {"heroes 1;", "guide progress: finished, function open \"FUNCTION_FIRST_HERO_GIFT\"",
         "item 125020560 x1", "pressed " + o + "btnBag(Clone)", "pressed " + o + "m_multiNormalSelect(Clone)",
         "heroes 3;", "pressed " + o + "btn_close(Clone)", "pressed " + o + "btnCopy(Clone)",
         "pressed " + o + "card0(Clone)", "guide progress: finished, function open \"\""});
    const size_t last = run.out.rfind("> state");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("item 125020560", last), std::string::npos) << "the gift is used\n" << run.out;
    // The guide's end closed its view; the chapter map's finger may open it again, as an arrow over nothing.
    const size_t views = run.out.rfind("> views");
    if (run.out.find("ui/newhand/newhand_view", views) < run.out.find("> screen", views)) {
        const size_t mask = run.out.find("/Main/ui/newhand/newhand_view/maskObj  ", views);
        ASSERT_NE(mask, std::string::npos) << run.out;
        const std::string line = run.out.substr(mask, run.out.find('\n', mask) - mask);
        EXPECT_NE(line.find("  inactive"), std::string::npos) << "nothing masks the map: " << line;
    }
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    ExpectInOrder(run.dev, {"guide: hero gift notice to gift", "items: use of 125020560 accepted"});
}

// The tutorial mode's fourth-slot chain: a won stage raises the account to the level of the fourth slot, the
// task period passes on at once (no such task), the recycle period decomposes the hero order and the shop
// period buys the hero soul; the bag period leads to the soul's cell in the hero-chip list (the bought soul
// first, then a placeholder for each soul the player lacks of a hero shown in teams and not a main hero:
// Zhang Fei's) and its combine, for the gold its item row names, and the hero gained view, closing by itself,
// ends the chain.
TEST(FunctionOpenLocalRun, TheFourthSlotChainWalksItsPeriods) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string script =
        "fight 1010101\npress /Main/ui/levelup/levelup_view/mask\nstate\n" +
        PressCopy("btnRBMenu(Clone)", 30) + PressCopy("btnRecycle(Clone)") + PressCopy("tab0(Clone)") +
        PressCopy("plus(Clone)") + PressCopy("template(Clone)(Clone)") + PressCopy("btnClose(Clone)") +
        PressCopy("btnResolve(Clone)") + PressCopy("btnConfirm(Clone)") +
        "until 10 /Main/ui/get_award/get_award_view\n" + PressCopy("tutorialCloseBtn(Clone)") + "state\n" +
        PressCopy("btnShop(Clone)", 30) + PressCopy("btnSystemShop(Clone)") +
        PressCopy("good3(Clone)/btnBuy") + PressCopy("btnConfim(Clone)") + "until 10 " + kOverlay +
        "closeBtn(Clone)\nwait 1\npress " + kOverlay + "closeBtn(Clone)\nstate\n" +
        PressCopy("btnNewBag(Clone)") + PressCopy("btnBagNewHero(Clone)") + PressCopy("tab1(Clone)") +
        "until 10 " + kChips + "1 Zhang Fei Soul Stone\n" + PressCopy("0(Clone)/goChipNode/btnCombine") +
        PressCopy("btnConfirm(Clone)") + "until 10 /Main/ui/itembag/get_hero_view\nwait 4\nstate\nviews\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "slot-four", script, 90, TestSupport::ShippedDevServerData(), "--user slot4");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string o = kOverlay;
    const std::string slot4 = "function open \"FUNCTION_OPEN_HERO_LINEUP_SLOT4\"";
    ExpectInOrder(run.out, {"level 22,",
                            slot4,
                            "pressed " + o + "btnRBMenu(Clone)",
                            "pressed " + o + "template(Clone)(Clone)",
                            "pressed " + o + "btnConfirm(Clone)",
                            "gold 50050",
                            slot4,
                            "pressed " + o + "good3(Clone)/btnBuy",
                            "pressed " + o + "btnConfim(Clone)",
                            "gold 48050",
                            slot4,
                            "item 130002400 x10",
                            "pressed " + o + "tab1(Clone)",
                            "shown \"" + std::string(kChips) + "1 Zhang Fei",
                            "pressed " + o + "0(Clone)/goChipNode/btnCombine",
                            "pressed " + o + "btnConfirm(Clone)",
                            "shown \"/Main/ui/itembag/get_hero_view\"",
                            "gold 43050",
                            "heroes 4;",
                            "guide progress: finished, function open \"\""});
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    const size_t last = run.out.rfind("> state");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("item 130002400", last), std::string::npos) << "the souls are combined\n"
                                                                       << run.out;
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/newhand/newhand_view", views), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/itembag/get_hero_view", views), std::string::npos) << run.out;
    ExpectInOrder(run.dev, {"recycle: resolve of 1 things", "shop: bought 1 of good 3 in shop 1",
                            "items: combine of 130002400 accepted"});
}

// The skip label in a later period of the fourth-slot chain: at the shop period's first prompt the player
// skips; the chain ends there (no name left for the bag's cells to read), and closing the shop the player
// then opens brings no further period and no mask back.
TEST(FunctionOpenLocalRun, TheSkipLabelEndsTheFourthSlotChainInItsShopPeriod) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string skip = "/Main/ui/newhand/newhand_view/lbSkip";
    const std::string confirm = "/Main/ui/alert/select_view/core/btnConfirm";
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string shopClose = "/Main/ui/shop/shop_view/core/closeBtn";
    const std::string script =
        "fight 1010101\npress /Main/ui/levelup/levelup_view/mask\n" + PressCopy("btnRBMenu(Clone)", 30) +
        PressCopy("btnRecycle(Clone)") + PressCopy("tab0(Clone)") + PressCopy("plus(Clone)") +
        PressCopy("template(Clone)(Clone)") + PressCopy("btnClose(Clone)") + PressCopy("btnResolve(Clone)") +
        PressCopy("btnConfirm(Clone)") + "until 10 /Main/ui/get_award/get_award_view\n" +
        PressCopy("tutorialCloseBtn(Clone)") + "until 30 " + kOverlay + "btnShop(Clone)\nstate\nuntil 10 " +
        skip + "\npress " + skip + "\nuntil 10 " + confirm + "\npress " + confirm +
        "\nwait 1\nstate\nviews\n" + "press " + main + "btnShop\nuntil 10 " + main +
        "goShopSubMenu/Table/btnSystemShop\npress " + main + "goShopSubMenu/Table/btnSystemShop\nuntil 10 " +
        shopClose + "\npress " + shopClose + "\nwait 2\nstate\nviews\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "slot-four-skip", script, 90, TestSupport::ShippedDevServerData(), "--user slot4");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string slot4 = "function open \"FUNCTION_OPEN_HERO_LINEUP_SLOT4\"";
    const std::string none = "function open \"\"";
    ExpectInOrder(run.out, {"pressed " + std::string(kOverlay) + "tutorialCloseBtn(Clone)", slot4,
                            "pressed " + skip, "pressed " + confirm, none, "pressed " + shopClose, none});
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    // After the skip the guide's view is gone and stays gone when the shop closes.
    const size_t skipped = run.out.find("pressed " + confirm);
    ASSERT_NE(skipped, std::string::npos) << run.out;
    // (The confirm's own change line names the view closing.)
    EXPECT_EQ(run.out.find("opened ui/newhand/newhand_view", skipped), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\nui/newhand/newhand_view\n", skipped), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(slot4, skipped), std::string::npos) << run.out;
}

}  // namespace
