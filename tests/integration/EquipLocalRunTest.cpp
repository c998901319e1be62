// The equipment detail screen in the local run: a treasure of the bag opens it through its refine function,
// and the refine button's request reaches the dev server, which raises the level; from the hero screen an
// ordinary piece refines by the ore held, the demo's new-kind sabre evolves and raises a star, and a worn
// treasure is fed other treasures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

TEST(EquipLocalRun, ATreasureFromTheBagOpensTheDetailScreenAndRefines) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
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
        "goSubFuncNode/grid/templateFuncButton(Clone)#2\n"
        "views\n"
        "press " +
        detail +
        "equipControlView/contents/refinePanel/treasureGo/btnRefine\n"
        "screen\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("equip-local", script, 40);
    const std::string& dev = run.dev;
    EXPECT_EQ(run.status, 0) << run.out;
    // The row's second function, refining, opens the detail screen on its tab (the first is strengthening).
    TestSupport::ExpectInOrder(
        run.out, {"ui/equipnew/equip_new_view",
                  "pressed " + detail + "equipControlView/contents/refinePanel/treasureGo/btnRefine",
                  detail + "equipName  UILabel  text=\"Brown Horse +0\"",
                  "tabs/tab2/Label  UILabel  text=\"Refine\"  active"});
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    // The dev server answered the request it got (the reply's arrival at the client is a later frame).
    EXPECT_NE(dev.find("equip: treasure refining of 7005 to 1"), std::string::npos) << dev << run.out;
}

// The set strengthening of the hero screen's hero: its one-key request raises all four worn pieces one step.
TEST(EquipLocalRun, TheHeroScreensSetStrengtheningRaisesTheWholeSetByOneStep) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string heroes = "/Main/ui/hero/hero_arrange_view/core/";
    const std::string set = "/Main/ui/equipnew/equip_new_streng_system_view/core/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
        "until 60 " +
        heroes +
        "left/svHeroes/gdHeroes/hero1/mainHeroTag 12\n"
        "press " +
        heroes +
        "left/svHeroes/gdHeroes/hero1\n"
        "press " +
        heroes +
        "equip/strengBtn\n"
        "until 30 " +
        set +
        "oneKeyStrengthObj/btnOneKey\n"
        "press " +
        set +
        "oneKeyStrengthObj/btnOneKey\n"
        "until 30 " +
        set +
        "slots/slot0/progressValue 3[-]/5\n"
        "screen\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("equip-set-local", script, 60);
    const std::string& dev = run.dev;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    EXPECT_NE(dev.find("equip: strengthening of 4 piece(s) x1, gold left"), std::string::npos)
        << dev << run.out;
    // The weapon at 2 and the other pieces at 0 each climbed one level; the screen followed the reply.
    TestSupport::ExpectInOrder(
        run.out, {"pressed " + set + "oneKeyStrengthObj/btnOneKey",
                  set + "slots/slot0/progressValue  UILabel  text=\"[ff0000]3[-]/5\"",
                  set + "slots/slot1/progressValue  UILabel  text=\"[ff0000]1[-]/5\"",
                  set + "currLevel  UILabel  text=\"Strengthen master level 0\"",
                  set + "oneKeyStrengthObj/btnOneKey/Label  UILabel  text=\"Set strengthen(1 times)\""});
}

// The hero screen on its second hero, whose empty weapon slot takes the demo's
// new-kind sabre; a tap on the slot then opens the detail screen on that sabre.
std::string WearTheSabre() {
    const std::string heroes = "/Main/ui/hero/hero_arrange_view/core/";
    return "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
           "until 60 " +
           heroes + "left/svHeroes/gdHeroes/hero2\n" + "press " + heroes + "left/svHeroes/gdHeroes/hero2\n" +
           "press " + heroes + "equip/normalEquip/slot0\n" +
           "press /Main/ui/recycle/select_item_view/core/scrollView/grid/template(Clone)#3\n"
           "until 30 " +
           heroes + "equip/normalEquip/slot0/equipName Dragon Sabre\n" + "press " + heroes +
           "equip/normalEquip/slot0\n";
}

// The sabre evolves on its tab and then raises a star on the next; both requests reach the dev server.
TEST(EquipLocalRun, ANewKindPieceEvolvesAndRaisesAStarFromTheHeroScreen) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string panels = "/Main/ui/equipnew/equip_new_view/core/equipControlView/";
    const std::string script =
        WearTheSabre() + "press " + panels + "tabs/tab3\n" + "screen\n" + "press " + panels +
        "contents/evolvePanel/btnEvolved\n" +
        "until 30 /Main/ui/hero/hero_arrange_view/core/equip/normalEquip/slot0/equipName Sky Dragon Sabre\n" +
        "press " + panels + "tabs/tab4\n" + "press " + panels + "contents/awakePanel/battonAwake\n" +
        "until 30 " + panels + "contents/awakePanel/currAwakeLevelTitle Star 1\n" + "screen\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("equip-evolve-local", script, 60);
    const std::string& dev = run.dev;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    TestSupport::ExpectInOrder(
        run.out, {"changes: opened ui/equipnew/equip_new_view",
                  panels + "tabs/tab3/Label  UILabel  text=\"Evolve\"  active",
                  panels + "contents/evolvePanel/nextEvolvedLevelTitle  UILabel  text=\"Sky Dragon Sabre\"",
                  panels + "contents/evolvePanel/costCount  UILabel  text=\"1000\"",
                  "pressed " + panels + "contents/evolvePanel/btnEvolved",
                  panels + "contents/awakePanel/currEquipName  UILabel  text=\"Sky Dragon Sabre\"",
                  panels + "contents/awakePanel/currAwakeLevelTitle  UILabel  text=\"Star 1\""});
    TestSupport::ExpectInOrder(
        dev, {"equip: hero 102 wears 7017", "equip: evolving of 7017 done", "equip: star-up of 7017 done"});
}

// An ordinary piece refines by the ore held: a tap feeds one unit and sends the request.
TEST(EquipLocalRun, AnOrdinaryPieceRefinesByTheOreHeld) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string heroes = "/Main/ui/hero/hero_arrange_view/core/";
    const std::string refine = "/Main/ui/equipnew/equip_new_view/core/equipControlView/contents/refinePanel/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
        "until 60 " +
        heroes + "left/svHeroes/gdHeroes/hero1/mainHeroTag\n" + "press " + heroes +
        "left/svHeroes/gdHeroes/hero1\n" + "press " + heroes + "equip/normalEquip/slot0\n" +
        "press /Main/ui/equipnew/equip_new_view/core/equipControlView/tabs/tab2\n" + "screen\n" + "press " +
        refine + "equipGo/materials/m0/root/game_res_big_view\n" + "until 30 " + refine +
        "leftProperty/currRefineLevelTitle Refine level 1\n" + "screen\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("equip-ore-local", script, 60);
    const std::string& dev = run.dev;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    TestSupport::ExpectInOrder(
        run.out, {refine + "equipGo/slider/sliderRate  UILabel  text=\"0/20\"",
                  refine + "equipGo/materials/m0/root/game_res_big_view/count  UILabel  text=\"3\"",
                  "pressed " + refine + "equipGo/materials/m0/root/game_res_big_view", "fly word \"+10\"",
                  refine + "leftProperty/currRefineLevelTitle  UILabel  text=\"Refine level 1\""});
    EXPECT_NE(dev.find("equip: refining of 1 piece(s), first now 1"), std::string::npos) << dev << run.out;
}

// The hero screen's worn horse opens on its treasure strengthen tab: one piece is chosen by hand through
// the selection dialog, the automatic filling adds the other three, and the feed's reply raises the level,
// flies the gain and scrolls the experience bar to the dev server's figures.
TEST(EquipLocalRun, AWornTreasureIsFedPiecesChosenByHandAndByTheAutomaticFilling) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string heroes = "/Main/ui/hero/hero_arrange_view/core/";
    const std::string shown = "/Main/ui/equipnew/equip_new_view/core/equipControlView/contents/treasurePanel";
    const std::string panel = shown + "/";
    const std::string dialog = "/Main/ui/equipnew/game_res_select_view/core/";
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnHero\n"
        "until 60 " +
        heroes + "left/svHeroes/gdHeroes/hero1/mainHeroTag\n" + "press " + heroes +
        "left/svHeroes/gdHeroes/hero1\n" + "press " + heroes + "equip/normalEquip/slot4\n" + "until 30 " +
        panel + "sliderValue text=\"0/10\"\n" + "screen " + shown + "\n" + "press " + panel +
        "resGrid/res0/game_res_big_view\n" + "until 30 " + dialog + "scrollView/grid/template(Clone)\n" +
        "press " + dialog + "scrollView/grid/template(Clone)#1/bg\n" + "screen " + dialog + "currGet\n" +
        "press " + dialog + "btnConfirm\n" + "until 30 " + panel + "consumeCount text=\"10\"\n" + "screen " +
        shown + "\n" + "press " + panel + "btnAutoAdd\n" + "screen " + shown + "\n" + "press " + panel +
        "btnStrengthen\n" + "until 30 Exp +15\n" + "until 30 " + panel + "sliderValue text=\"15/20\"\n" +
        "screen " + shown + "\n" + "state\n" + "press " + panel + "btnStrengthen\n" + "press " + panel +
        "btnAutoAdd\n" + "press " + panel + "resGrid/res0/game_res_big_view\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder("equip-feed-local", script, 60);
    const std::string& dev = run.dev;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("pressed, but something covers"), std::string::npos) << run.out;
    const std::string slot = "resGrid/res";
    TestSupport::ExpectInOrder(
        run.out,
        {// The level-0 horse needs 10 for its first level.
         panel + "currEquipName  UILabel  text=\"Brown Horse +0\"",
         panel + "sliderValue  UILabel  text=\"0/10\"", "changes: opened ui/equipnew/game_res_select_view",
         // Four fresh unworn treasures are offered; the first gives 10.
         dialog + "currGet  UILabel  text=\"Gives 10 exp\"",
         "changes: closed ui/equipnew/game_res_select_view",
         // The hand choice: one level and its attack gain are previewed.
         panel + "futureRefineLevel  UILabel  text=\"+1\"", panel + "propertyAdd1  UILabel  text=\"+3\"",
         panel + slot + "0/game_res_big_view/icon  UISprite  active  enabled  sprite=-/e12",
         panel + slot + "1/game_res_big_view/icon  UISprite  active  enabled  sprite=-/bg_add",
         panel + "consumeCount  UILabel  text=\"10\"",
         // The filling takes the other three into the next free slots: 40 covers levels 1 and 2.
         "pressed " + panel + "btnAutoAdd", panel + "futureRefineLevel  UILabel  text=\"+2\"",
         panel + "propertyAdd1  UILabel  text=\"+6\"", panel + "slider/sliderBlink  UISprite  active",
         panel + slot + "3/game_res_big_view/icon  UISprite  active  enabled  sprite=-/e5",
         panel + slot + "4/game_res_big_view/icon  UISprite  active  enabled  sprite=-/bg_add",
         panel + "consumeCount  UILabel  text=\"40\"",
         // The feed costs its experience in gold; the gain flies and the bar scrolls to the new level.
         "pressed " + panel + "btnStrengthen", "shown \"Exp +15\"",
         panel + "currEquipName  UILabel  text=\"Brown Horse +2\"",
         panel + "currRefineLevel  UILabel  text=\"Lv. 2\"", panel + "futureRefineLevel  UILabel  text=\"\"",
         panel + "property1  UILabel  text=\"18\"", panel + "slider/sliderBlink  UISprite  inactive",
         panel + "sliderValue  UILabel  text=\"15/20\"",
         panel + slot + "0/game_res_big_view/icon  UISprite  active  enabled  sprite=-/bg_add",
         panel + "consumeCount  UILabel  text=\"0\"", panel + "effect/ui_zhuangbeiqianghua  -  active",
         ", gold 4960,",
         // Every fresh piece is used up: nothing is chosen, nothing can be filled or picked.
         "pressed " + panel + "btnStrengthen", "fly word \"Choose what to feed first\"",
         "pressed " + panel + "btnAutoAdd", "fly word \"No treasure to feed\"",
         "pressed " + panel + "resGrid/res0/game_res_big_view", "fly word \"No treasure can be fed\""});
    EXPECT_NE(dev.find("equip: treasure 7005 fed 4, level 2 exp 15, gold left 4960"), std::string::npos)
        << dev << run.out;
}

}  // namespace
