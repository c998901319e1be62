// A new account plays the main tutorial as a tester would at the console: every step pressed where the guide
// points, from the first battle on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ClientRun;
using TestSupport::ExpectInOrder;
using TestSupport::RunLocalClient;

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";
constexpr const char* kStory = "/Main/ui/story/story_view";

// The console script of the whole tutorial, built from the few gestures it repeats.
class TutorialScript {
public:
    // A tap on the guide's copy of a control, once it shows.
    TutorialScript& Press(const std::string& copy, int seconds = 15) {
        m_s += "until " + std::to_string(seconds) + " " + std::string(kOverlay) + copy +
               "\nwait 0.5\npress " + kOverlay + copy + "\n";
        return *this;
    }
    // A story line read, once it shows.
    TutorialScript& Read(const std::string& text, int seconds = 30) {
        m_s += "until " + std::to_string(seconds) + " " + kStory + "/core/labelContent " + text +
               "\nwait 0.5\npress " + kStory + "/screen\n";
        return *this;
    }
    TutorialScript& Raw(const std::string& lines) {
        m_s += lines + "\n";
        return *this;
    }
    // The campaign button, the hub's campaign card, the newest stage and its fight button.
    TutorialScript& ToTheNewestStage() {
        return Press("btnCopy(Clone)", 30)
            .Press("card0(Clone)")
            .Press("templateStage(Clone)(Clone)")
            .Press("m_FightBtn(Clone)");
    }
    // The battle's result, then the level-up it brings; the chapter page it returns to plays its unlock.
    TutorialScript& ResultAndLevelUp(int seconds = 180) {
        return Raw(
            "until " + std::to_string(seconds) +
            " /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
            "press /Main/ui/battle/battle_result_view/bg\n"
            "until 20 /Main/ui/levelup/levelup_view/mask\nwait 1\npress /Main/ui/levelup/levelup_view/mask\n"
            "wait 3");
    }
    // The result only: a battle that brings no level-up returns to the chapter page at once.
    TutorialScript& Result(int seconds = 180) {
        return Raw("until " + std::to_string(seconds) +
                   " /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
                   "press /Main/ui/battle/battle_result_view/bg\nwait 3");
    }
    const std::string& Text() const { return m_s; }

private:
    std::string m_s;
};

// 1600: the chapter's first chest, its reward, the page's close. 1700: the formation screen, the main
// hero's detail, the strengthen tab and its button, back out of both.
void ChestAndStrengthening(TutorialScript& s) {
    s.Read("hides a chest").Press("chest0(Clone)").Read("fine haul").Press("btnClose(Clone)");
    s.Press("btnHero(Clone)", 30)
        .Press("trainBtn(Clone)")
        .Press("tab3(Clone)")
        .Press("btnStrengthen(Clone)")
        .Raw(
            "until 15 /Main/ui/hero/strengthen_success_view/mask\nwait 1\n"
            "press /Main/ui/hero/strengthen_success_view/mask")
        .Read("fights far better")
        .Press("closeBtn(Clone)")
        .Press("closeBtn(Clone)")
        .Raw("state");
}

std::string WholeTutorial() {
    const std::string o = kOverlay, story = kStory;
    auto line = [&story](int seconds, const std::string& text) {
        return "until " + std::to_string(seconds) + " " + story + "/core/labelContent " + text + "\npress " +
               story + "/screen";
    };
    TutorialScript s;
    // 100-300: the scripted first battle, its stories and the combination lesson, then the character.
    s.Raw("until 90 " + o + "item_1(Clone)")
        .Raw(line(150, "gathering his fury"))
        .Raw(line(10, "Hold the line"))
        .Raw(line(60, "too strong"))
        .Raw(line(10, "strike together"))
        .Raw("until 10 " + o + "item_5(Clone)\nuntil 10 " + o + "lineListComboSkillCan(Clone)\ndrag " + o +
             "item_0(Clone) 900 0")
        .Read("March with me!", 150)
        .Read("first stage!");
    // 400: the first stage and its full-anger prompt.
    s.ToTheNewestStage()
        .Raw("until 120 " + o + "item_0(Clone)\npress " + o + "item_0(Clone)")
        .ResultAndLevelUp();
    // 600: the chapter's first chest, the page's close.
    s.Press("templateChest(Clone)(Clone)")
        .Raw("until 10 ui/get_award/get_award_view")
        .Press("btnClose(Clone)");
    // 700: hero 9 into the second seat.
    s.Read("awaits your orders")
        .Read("Put him in")
        .Press("btnHero(Clone)")
        .Press("hero1(Clone)")
        .Press("template(Clone)(Clone)/btnArrange")
        .Read("last breath")
        .Press("closeBtn(Clone)")
        .Raw("state");
    // 800: the second stage (automatic release plays the prompted ultimates).
    s.ToTheNewestStage().ResultAndLevelUp().Raw("press /Main/ui/map_new/chapter_info_view/core/btnClose");
    // 900: a first draw gives hero 6; its figure, the story, the two close buttons.
    s.Press("btnLottery(Clone)", 30)
        .Press("objNormal(Clone)/btnOne")
        .Raw(
            "until 30 /Main/ui/lottery/lottery_reward_view/goShowModel/goModelCloseBtn\nwait 1\n"
            "press /Main/ui/lottery/lottery_reward_view/goShowModel/goModelCloseBtn")
        .Read("can join the formation")
        .Read("take a seat too")
        .Press("closeBtn(Clone)")
        .Press("closeBtn(Clone)");
    // 1100: hero 6 into the third seat.
    s.Press("btnHero(Clone)", 30)
        .Press("hero2(Clone)")
        .Press("template(Clone)(Clone)/btnArrange")
        .Read("break metal")
        .Press("closeBtn(Clone)")
        .Raw("state");
    // 1300: the third stage's combination lesson: a drag from hero 9 over hero 6 into the field.
    s.ToTheNewestStage()
        .Raw("until 120 " + o + "lineListComboSkillCan(Clone)\nwait 0.5\ndrag " + o + "item_1(Clone) 900 0")
        .ResultAndLevelUp()
        .Raw("press /Main/ui/map_new/chapter_info_view/core/btnClose");
    // 1400: hero 9 trained to level 3 with four scrolls.
    s.Read("only with t").Read("raise his level").Press("btnHero(Clone)").Press("hero1(Clone)");
    s.Press("trainBtn(Clone)").Press("tab2(Clone)");
    for (int i = 0; i < 4; ++i)
        s.Raw("until 15 " + o + "iconRoot(Clone)\nwait 1\npress " + o + "iconRoot(Clone)\nwait 1");
    s.Read("stronger now").Press("closeBtn(Clone)").Press("closeBtn(Clone)").Raw("state");
    // 1500: the campaign button again, the hub's card, the fourth stage lit on the chapter page.
    s.Raw("until 30 " + o + "btnCopy(Clone)\nstate");
    s.Press("btnCopy(Clone)", 30).Press("card0(Clone)").Press("templateStage(Clone)(Clone)");
    s.Raw("until 15 " + o + "m_FightBtn(Clone)");
    // The fourth stage's battle runs unguided; its level-up ends the step. Then the chest and the main
    // hero's strengthening, up to the story step 1800 begins with.
    s.Press("m_FightBtn(Clone)").ResultAndLevelUp(300);
    ChestAndStrengthening(s);
    s.Read("More rebels", 30);
    return s.Text();
}

// A new account plays the main tutorial against the local dev server from the first battle through the
// strengthening of its main hero: each step's highlight is pressed and its stories read, the created
// character leads with its main hero (101, named after the player), hero 9 and hero 6 take the second and
// third seats of the hero screen, hero 9 is trained, the main hero strengthened, and the server stores
// every step as it passes.
TEST(MainTutorialLocalRun, ANewAccountPlaysTheTutorialThroughTheMainHerosStrengthening) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-maintutorial-" + std::to_string(getpid()));
    fs::remove_all(data);
    // The run stops itself before the test's own limit (420 s).
    ClientRun run = RunLocalClient(data, WholeTutorial(), "--user newall --name Neomi",
                                   TestSupport::ShippedDevServerData(), 30, 400);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string o = kOverlay;
    ExpectInOrder(run.out, {"pressed " + o + "hero1(Clone)",
                            "opened ui/hero/hero_list_view",
                            "formation: 101 (Neomi) 9 (Guan Ping) 0 0 0 0",
                            "opened ui/lottery/lottery_reward_view",
                            "pressed /Main/ui/lottery/lottery_reward_view/goShowModel/goModelCloseBtn",
                            "pressed " + o + "hero2(Clone)",
                            "formation: 101 (Neomi) 9 (Guan Ping) 6",
                            "guide progress: step 1300",
                            "opened ui/battle/comboskilleff1",
                            "pressed " + o + "iconRoot(Clone)",
                            "Guan Ping reached level 3",
                            "guide progress: step 1500",
                            "shown \"" + o + "btnCopy(Clone)\"",
                            "pressed " + o + "templateStage(Clone)(Clone)",
                            "opened ui/map_new/chapter_info_detail_view",
                            "shown \"" + o + "m_FightBtn(Clone)\"",
                            "pressed " + o + "m_FightBtn(Clone)",
                            "opened ui/levelup/levelup_view",
                            "labelContent hides a chest\"",
                            "pressed " + o + "chest0(Clone)",
                            "pressed " + o + "tab3(Clone)",
                            "pressed " + o + "btnStrengthen(Clone)",
                            "fly word \"Neomi strengthened",
                            "closed ui/hero/hero_arrange_view",
                            "formation: 101 (Neomi +1) 9 (Guan Ping) 6 (Zhou Cang)",
                            "guide progress: step 1800 (Step01800)",
                            "labelContent More rebels\""});
    const std::string server = TestSupport::DevServerLog(data);
    ExpectInOrder(
        server,
        {"guide: progress 700 of newall", "formation: 101,9,0,0,0,0", "guide: progress 800 of newall",
         "guide: progress 900 of newall", "recruit: draw 4 gave 1", "guide: progress 1100 of newall",
         "formation: 101,9,6,0,0,0", "guide: progress 1300 of newall", "campaign: stage 1010103 won",
         "guide: progress 1400 of newall", "guide: progress 1500 of newall", "campaign: stage 1010104 won",
         "guide: progress 1600 of newall", "guide: progress 1700 of newall",
         "guide: leave point 81000104 of newall", "guide: progress 1800 of newall"});
    std::error_code ec;
    fs::remove_all(data, ec);
}

// The rest of the tutorial, from step 1500's campaign button on: the fourth stage, the chapter's first chest,
// the main hero's strengthening, the fifth stage and chapter 2's first stage, whose battle ends the guide.
std::string TutorialFromTheFourthStage() {
    TutorialScript s;
    // 1500: the fourth stage's battle runs unguided; its level-up ends the step.
    s.Raw("until 60 " + std::string(kOverlay) + "btnCopy(Clone)\nstate");
    s.ToTheNewestStage().ResultAndLevelUp(300);
    ChestAndStrengthening(s);
    // 1800: the story on the main screen, the fifth stage; its battle's end begins step 2000.
    s.Read("More rebels", 30).ToTheNewestStage().Result(300);
    // 2000: the chapter page turns to chapter 2; entering its first stage's battle ends the guide.
    s.Press("templateStage(Clone)(Clone)", 30).Press("m_FightBtn(Clone)");
    s.Raw("until 60 /Main/ui/battle/battle_view\nwait 2\nstate");
    return s.Text();
}

// An account that the server holds at step 1500 (a restart there begins the step again), as a new account is
// when it leaves the training of hero 9: the first three stages won, hero 9 at level 3 and hero 6 in the
// third seat, the strengthening stones untouched. Its first seat holds its own main hero (the hero of its
// gender, which step 1700 strengthens). It plays the tutorial to its end: the server's progress passes 1600,
// 1700, 1800 and 2000 and ends on the finished marker.
TEST(MainTutorialLocalRun, AnAccountAtTheFourthStagePlaysTheTutorialToItsEnd) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-maintutorial1500-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    nlohmann::json server = nlohmann::json::parse(std::ifstream(TestSupport::ShippedDevServerData()));
    nlohmann::json account = server["newCharacter"];
    account["id"] = 1990;
    account["name"] = "Neomi";
    account["gender"] = 1;
    account["level"] = 4;
    account["exp"] = 0;
    account["gold"] = 2000;
    account["stamina"] = 80;
    account["heroes"] = nlohmann::json::array({{{"templateId", 101}, {"level", 2}, {"star", 5}},
                                               {{"templateId", 9}, {"level", 3}, {"star", 4}},
                                               {{"templateId", 6}, {"level", 1}, {"star", 4}}});
    account["items"] = nlohmann::json::array({{125000060, 45}, {120000001, 16}, {5001, 3}});
    server["accounts"]["at1500"] = account;
    server["guide"]["accounts"]["at1500"] = 1500;
    server["campaign"]["accounts"]["at1500"] = {{"stars", {{"1010101", 3}, {"1010102", 3}, {"1010103", 3}}}};
    const fs::path serverData = data.string() + ".json";
    std::ofstream(serverData) << server.dump();
    ClientRun run = RunLocalClient(data / "run", TutorialFromTheFourthStage(), "--user at1500",
                                   serverData.string(), 30, 360);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string o = kOverlay;
    ExpectInOrder(run.out, {"guide progress: step 1500 (Step01500)",
                            "pressed " + o + "m_FightBtn(Clone)",
                            "opened ui/levelup/levelup_view",
                            "labelContent hides a chest\"",
                            "pressed " + o + "chest0(Clone)",
                            "opened ui/get_award/get_award_view",
                            "labelContent fine haul\"",
                            "pressed " + o + "btnClose(Clone)",
                            "opened ui/hero/hero_arrange_view",
                            "opened ui/hero/hero_detail_view",
                            "pressed " + o + "tab3(Clone)",
                            "pressed " + o + "btnStrengthen(Clone)",
                            "fly word \"Neomi strengthened",
                            "closed ui/hero/strengthen_success_view",
                            "labelContent fights far better\"",
                            "closed ui/hero/hero_arrange_view",
                            "formation: 101 (Neomi +1) 9 (Guan Ping) 6 (Zhou Cang)",
                            "guide progress: step 1800 (Step01800)",
                            "labelContent More rebels\"",
                            "pressed " + o + "m_FightBtn(Clone)",
                            "closed ui/battle/battle_result_view",
                            "pressed " + o + "m_FightBtn(Clone)",
                            "scene battle_scene",
                            "guide progress: finished"});
    const std::string log = TestSupport::DevServerLog(data / "run");
    ExpectInOrder(log, {"campaign: stage 1010104 won", "campaign: level 4 -> 5",
                        "guide: progress 1600 of at1500", "guide: leave point 80900101 of at1500",
                        "guide: progress 1700 of at1500", "guide: leave point 81000104 of at1500",
                        "guide: progress 1800 of at1500", "campaign: stage 1010105 won",
                        "guide: progress 2000 of at1500", "campaign: challenge of stage 1010201 accepted",
                        "guide: leave point 81200103 of at1500", "guide: progress 2147483647 of at1500"});
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::remove(serverData, ec);
}

}  // namespace
