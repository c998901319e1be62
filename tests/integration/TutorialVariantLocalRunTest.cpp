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
const std::string kDevServerData = std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json";

// The console presses what the variant highlights, from the loading screen on: the first battle's stories
// and its combination lesson's drag; the battle's end opens the creation and the character is made; the
// guide's button on the recruitment building, the normal draw, the drawn hero's close, the story and the
// reward's and the recruitment's close; the formation button, the drawn hero (the list's first, above the
// four-star main hero) and seat 1 for it, the formation's close; the guide's button on the building of the
// campaign, the newest stage and its fight button; the first stage's result; the task shortcut's claim; the
// hero button, the training tab, its first experience item until the main hero is level 5, and the hero
// screen's close; the second stage, whose battle stops at the speed button until it is pressed; the bag and
// the warrant's use; the warrant's hero, second in the list, into the formation's seat 2; the third stage;
// the chapter's first chest, the fourth stage; the strengthening; the fifth stage; the page to chapter 2 and
// its first stage, whose battle ends the guide. The dev server stores each report and leave point in the
// script's order.
TEST_F(TutorialVariantLocalRun, ANewAccountPlaysTheVariantFromTheLoadingScreen) {
    const std::string o = kOverlay;
    const std::string result = "/Main/ui/battle/battle_result_view/";
    const std::string task = o + "SubViewTaskSHort(Clone)/task_shortcut_sub_view/goQuestTemplate";
    const std::string item = o + "iconRoot(Clone)";
    const std::string story = "/Main/ui/story/story_view";
    const std::string model = "/Main/ui/lottery/lottery_reward_view/goShowModel/goModelCloseBtn";
    const std::string success = "/Main/ui/hero/strengthen_success_view/mask";
    const std::string award = "/Main/ui/get_award/get_award_view/core/confirmBtn";
    auto storyLine = [&story](const std::string& text) {
        return "until 60 " + story + "/core/labelContent " + text + "\nwait 1\npress " + story + "/screen\n";
    };
    auto pressing = [&o](const std::string& copy) {
        // The copy takes its handlers at the end of the frame it was raised in.
        return "until 10 " + o + copy + "\nwait 1\npress " + o + copy + "\n";
    };
    // Twelve small scrolls of 100 take a four-star hero from level 1 to 5 (120 + 240 + 360 + 480).
    std::string feedToLevel5;
    for (int i = 1; i < 12; ++i) feedToLevel5 += pressing("iconRoot(Clone)");
    // The first battle: the first prompt, the rebel chief's stories and the combination lesson's drag.
    std::string firstBattle = "until 90 " + o + "item_1(Clone)\n";
    for (const char* text : {"gathering his fury", "Hold the line", "too strong", "strike together"})
        firstBattle += "until 150 " + story + "/core/labelContent " + text + "\npress " + story + "/screen\n";
    firstBattle += "until 10 " + o + "lineListComboSkillCan(Clone)\ndrag " + o + "item_0(Clone) 900 0\n";
    const std::string script =
        firstBattle + "until 150 ui/mainui/main_ui_view\nuntil 10 " + o + "btnCore\nstate\n" +
        // 400: the recruitment
        "press " + o + "btnCore\n" + pressing("objNormal(Clone)/btnOne") + "until 20 " + model +
        "\nwait 1\npress " + model + "\n" + storyLine("awaits your orders") + storyLine("Put him in") +
        pressing("closeBtn(Clone)") + pressing("closeBtn(Clone)") +
        // 500: the drawn hero into seat 1, then the way to the first stage
        "until 10 " + o + "btnHeroFormation(Clone)\nstate\nwait 1\npress " + o + "btnHeroFormation(Clone)\n" +
        pressing("hero42(Clone)") + pressing("item3(Clone)") + pressing("btnClose(Clone)") + "state\n" +
        "until 10 " + o + "btnCore\npress " + o + "btnCore\n" + pressing("templateStage(Clone)(Clone)") +
        pressing("m_FightBtn(Clone)") +
        // 600: the first stage's battle and result
        "until 120 " + result + "notBoss/common/expBar/level :\npress " + result + "bg\n" +
        // 700: the task shortcut's claim
        "until 60 " + task + "\nstate\npress " + task + "\n" +
        // 800: the hero screen's training tab, its first experience item
        "until 10 " + o + "btnHero(Clone)\nstate\npress " + o + "btnHero(Clone)\n" + pressing("tab1(Clone)") +
        pressing("iconRoot(Clone)") + "state\n" + feedToLevel5 + pressing("closeBtn(Clone)") +
        // 900: the second stage
        "until 10 " + task + "\nstate\nwait 1\npress " + task + "\n" +
        pressing("templateStage(Clone)(Clone)") + pressing("m_FightBtn(Clone)") + "wait 5\nstate\n" +
        // the battle stops at the speed button until it is pressed; the battle's result
        "until 120 " + o + "btnSpeed(Clone)\nwait 1\npress " + o + "btnSpeed(Clone)\nstate\n" + "until 300 " +
        result + "notBoss/common/expBar/level :\npress " + result + "bg\n" +
        // 1000: the story, the bag, the warrant's use, its reward, the bag's close
        storyLine("chest from the first") + storyLine("new hero waits") + pressing("btnNewBag(Clone)") +
        pressing("btnBag(Clone)") + pressing("m_multiNormalSelect(Clone)") + "until 10 " + award +
        "\nwait 1\npress " + award + "\n" + pressing("btn_close(Clone)") + "state\n" +
        // 1100: the story, the formation, a hero of its list into seat 2
        storyLine("Three heroes") + pressing("btnHeroFormation(Clone)") + pressing("hero33(Clone)") +
        pressing("item1(Clone)") + pressing("btnClose(Clone)") + "state\n" +
        // 1200: the third stage under the combination rule, its result
        "until 10 " + task + "\nwait 1\npress " + task + "\n" + pressing("templateStage(Clone)(Clone)") +
        pressing("m_FightBtn(Clone)") + "until 300 " + result + "notBoss/common/expBar/level :\npress " +
        result + "bg\n" +
        // 1300 and 1400: the story, the chapter's first chest and its reward, the fourth stage and its result
        storyLine("Stars earn chests") + pressing("chest0(Clone)") + "until 10 " + award +
        "\nwait 1\npress " + award + "\n" + pressing("templateStage(Clone)(Clone)") +
        pressing("m_FightBtn(Clone)") + "until 300 " + result +
        "notBoss/common/expBar/level :\nstate\npress " + result + "bg\n" +
        // 1500: the hero button, the strengthening tab and its button
        pressing("btnHero(Clone)") + pressing("tab2(Clone)") + pressing("btnStrengthen(Clone)") +
        "until 10 " + success + "\nwait 2\npress " + success + "\n" + pressing("closeBtn(Clone)") +
        "state\n" +
        // 1600: the fifth stage and its result
        "until 20 " + task + "\nwait 1\npress " + task + "\n" + pressing("templateStage(Clone)(Clone)") +
        pressing("m_FightBtn(Clone)") + "until 300 " + result + "notBoss/common/expBar/level :\npress " +
        result + "bg\n" +
        // 1700: the story, the task shortcut to the chapter map, the page to chapter 2, its newest stage's
        // fight
        storyLine("More rebels") + "until 20 " + task + "\nwait 1\npress " + task + "\n" +
        pressing("btnRight(Clone)") + pressing("templateStage(Clone)(Clone)") +
        pressing("m_FightBtn(Clone)") + "until 60 battle_scene\nwait 2\nstate\n";
    ClientRun run =
        TestSupport::RunLocalClient(data, script, "--user new2 --name Ivora", kDevServerData, 30, 400);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(
        run.out,
        {"New version local1tw", "tutorial: the first battle", "shown \"" + o + "item_1(Clone)\"",
         "labelContent gathering his fury\"", "shown \"" + o + "lineListComboSkillCan(Clone)\"",
         "dragged " + o + "item_0(Clone)", "opened ui/battle/comboskilleff1",
         "character creation: creating Ivora", "home scene: home_new", "shown \"" + o + "btnCore\"",
         "> state", "guide progress: step 400 (TW00400)", "pressed " + o + "objNormal(Clone)/btnOne",
         "pressed " + model, "shown \"" + story + "/core/labelContent awaits your orders\"",
         "pressed " + o + "closeBtn(Clone)", "pressed " + o + "closeBtn(Clone)",
         "guide progress: step 500 (TW00500)", "pressed " + o + "btnHeroFormation(Clone)",
         "pressed " + o + "hero42(Clone)", "pressed " + o + "item3(Clone)",
         "pressed " + o + "btnClose(Clone)", "formation: 101 (Ivora) 42 (Huang Zhong) 0 0 0 0;",
         "pressed " + o + "templateStage(Clone)(Clone)", "pressed " + o + "m_FightBtn(Clone)",
         "pressed " + result + "bg", "shown \"" + task + "\"", "guide progress: step 700 (TW00700)",
         "pressed " + task, "shown \"" + o + "btnHero(Clone)\"", "guide progress: step 800 (TW00800)",
         "pressed " + o + "tab1(Clone)", "pressed " + item, "item 120000001 x19 (Small EXP scroll)",
         "pressed " + o + "closeBtn(Clone)", "shown \"" + task + "\"", "guide progress: step 900 (TW00900)",
         "item 120000001 x8 (Small EXP scroll)", "pressed " + task,
         "pressed " + o + "templateStage(Clone)(Clone)", "pressed " + o + "m_FightBtn(Clone)",
         "scene battle_scene", "guide progress: step 900 (TW00900)", "shown \"" + o + "btnSpeed(Clone)\"",
         "pressed " + o + "btnSpeed(Clone)", "guide progress: step 1000 (TW01000)",
         "pressed " + result + "bg", "shown \"" + story + "/core/labelContent chest from the first\"",
         "pressed " + o + "btnNewBag(Clone)", "pressed " + o + "btnBag(Clone)",
         "pressed " + o + "m_multiNormalSelect(Clone)", "pressed " + award,
         "pressed " + o + "btn_close(Clone)", "guide progress: step 1100 (TW01100)",
         "shown \"" + story + "/core/labelContent Three heroes\"", "pressed " + o + "btnHeroFormation(Clone)",
         "pressed " + o + "hero33(Clone)", "pressed " + o + "item1(Clone)",
         "pressed " + o + "btnClose(Clone)", "formation: 101 (Ivora) 42 (Huang Zhong) 33 (Ma Chao) 0 0 0;",
         "guide progress: step 1200 (TW01200)", "pressed " + task, "pressed " + o + "m_FightBtn(Clone)",
         "pressed " + result + "bg", "shown \"" + story + "/core/labelContent Stars earn chests\"",
         "pressed " + o + "chest0(Clone)", "pressed " + award, "pressed " + o + "m_FightBtn(Clone)",
         "guide progress: step 1400 (TW01400)", "pressed " + result + "bg", "pressed " + o + "btnHero(Clone)",
         "pressed " + o + "tab2(Clone)", "pressed " + o + "btnStrengthen(Clone)", "pressed " + success,
         "pressed " + o + "closeBtn(Clone)", "guide progress: step 1600 (TW01600)",
         "pressed " + o + "m_FightBtn(Clone)", "pressed " + result + "bg",
         "shown \"" + story + "/core/labelContent More rebels\"", "pressed " + o + "btnRight(Clone)",
         "pressed " + o + "templateStage(Clone)(Clone)", "pressed " + o + "m_FightBtn(Clone)",
         "scene battle_scene",
         // no step runs and the guide is over: the finished guide is no longer in the new hand
         "guide progress: finished"});
    ExpectInOrder(TestSupport::DevServerLog(data), {"guide: leave point 60000101 of new2",
                                                    "guide: progress 200 of new2",
                                                    "guide: leave point 60000102 of new2",
                                                    "guide: leave point 60000103 of new2",
                                                    "guide: progress 300 of new2",
                                                    "game server: character Ivora created",
                                                    "guide: progress 400 of new2",
                                                    "guide: leave point 70000101 of new2",
                                                    "guide: leave point 70000102 of new2",
                                                    "guide: leave point 80100101 of new2",
                                                    "recruit: draw 4 gave 1",
                                                    "guide: leave point 80100103 of new2",
                                                    "guide: leave point 80100104 of new2",
                                                    "guide: leave point 80100105 of new2",
                                                    "guide: progress 500 of new2",
                                                    "guide: leave point 80100106 of new2",
                                                    "guide: leave point 80200101 of new2",
                                                    "guide: leave point 80200102 of new2",
                                                    "guide: leave point 80200103 of new2",
                                                    "guide: leave point 80200104 of new2",
                                                    "guide: leave point 80300101 of new2",
                                                    "guide: leave point 80300102 of new2",
                                                    "campaign: challenge of stage 1010101 accepted",
                                                    "guide: leave point 80300103 of new2",
                                                    "campaign: stage 1010101 won",
                                                    "guide: leave point 80300106 of new2",
                                                    "guide: progress 700 of new2",
                                                    "guide: leave point 80300107 of new2",
                                                    "guide: leave point 80300108 of new2",
                                                    "tasks: task 610100010 claimed",
                                                    "guide: leave point 80400103 of new2",
                                                    "guide: leave point 80400104 of new2",
                                                    "guide: leave point 80500101 of new2",
                                                    "guide: leave point 80500102 of new2",
                                                    "guide: leave point 80500103 of new2",
                                                    "guide: leave point 80500104 of new2",
                                                    "hero: 101 fed 100 experience: level 1, experience 100",
                                                    "hero: 101 fed 100 experience: level 2, experience 80",
                                                    "hero: 101 fed 100 experience: level 5, experience 0",
                                                    "guide: progress 900 of new2",
                                                    "guide: leave point 80500105 of new2",
                                                    "guide: progress 900 of new2",
                                                    "guide: leave point 80500107 of new2",
                                                    "guide: leave point 80600101 of new2",
                                                    "guide: leave point 80600102 of new2",
                                                    "campaign: challenge of stage 1010102 accepted",
                                                    "guide: leave point 80600103 of new2",
                                                    "campaign: stage 1010102 won",
                                                    "guide: leave point 80600108 of new2",
                                                    "guide: leave point 80700101 of new2",
                                                    "guide: leave point 80700102 of new2",
                                                    "items: use of 123009000 accepted",
                                                    "guide: leave point 80700103 of new2",
                                                    "guide: leave point 80700104 of new2",
                                                    "guide: progress 1100 of new2",
                                                    "guide: leave point 80700105 of new2",
                                                    "guide: leave point 80700106 of new2",
                                                    "guide: leave point 80700107 of new2",
                                                    "guide: leave point 80700108 of new2",
                                                    "guide: leave point 80700109 of new2",
                                                    "guide: progress 1200 of new2",
                                                    "guide: leave point 80800101 of new2",
                                                    "campaign: challenge of stage 1010103 accepted",
                                                    "guide: leave point 80800103 of new2",
                                                    "campaign: stage 1010103 won",
                                                    "guide: leave point 80800105 of new2",
                                                    "guide: progress 1300 of new2",
                                                    "guide: leave point 80800106 of new2",
                                                    "guide: leave point 80800107 of new2",
                                                    "campaign: challenge of stage 1010104 accepted",
                                                    "guide: leave point 80800108 of new2",
                                                    "guide: progress 1400 of new2",
                                                    "guide: leave point 80800109 of new2",
                                                    "campaign: stage 1010104 won",
                                                    "guide: leave point 80800110 of new2",
                                                    "guide: progress 1500 of new2",
                                                    "guide: leave point 80800111 of new2",
                                                    "guide: leave point 80800112 of new2",
                                                    "guide: leave point 80900101 of new2",
                                                    "guide: leave point 80900103 of new2",
                                                    "hero: 101 strengthened to 1",
                                                    "guide: leave point 80900104 of new2",
                                                    "guide: leave point 80900105 of new2",
                                                    "guide: leave point 80900107 of new2",
                                                    "guide: progress 1600 of new2",
                                                    "campaign: challenge of stage 1010105 accepted",
                                                    "campaign: stage 1010105 won",
                                                    "guide: leave point 81000104 of new2",
                                                    "guide: progress 1700 of new2",
                                                    "guide: leave point 81000105 of new2",
                                                    "guide: leave point 81000106 of new2",
                                                    "guide: leave point 81100102 of new2",
                                                    "guide: leave point 81100103 of new2",
                                                    "guide: leave point 81100104 of new2",
                                                    "campaign: challenge of stage 1010201 accepted",
                                                    "guide: leave point 81100105 of new2",
                                                    "guide: progress 2147483647 of new2"});
}

}  // namespace
