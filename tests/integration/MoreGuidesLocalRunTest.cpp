// The function-open guides of the recharge gifts, the uncharted floors and the wings, each in a local run of
// its own: the everyday account is put one stage win below the level whose row opens the function, wins the
// first stage, closes the level-up pop-up, and the console presses what the guide lights until it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";
constexpr const char* kStory = "/Main/ui/story/story_view";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A story line shown, then read.
std::string Read(const std::string& text, int seconds = 30) {
    return "until " + std::to_string(seconds) + " " + kStory + "/core/labelContent " + text +
           "\nwait 0.5\npress " + kStory + "/screen\n";
}

// A highlight's copy (or a part of it) waited for, then pressed.
std::string Press(const std::string& copy, int seconds = 15) {
    const std::string o = kOverlay;
    return "until " + std::to_string(seconds) + " " + o + copy + "\nwait 0.5\npress " + o + copy + "\n";
}

struct GuideRun {
    const char* name;
    uint32_t level;                                     // reached by the stage win
    uint32_t exp;                                       // the account's experience before it
    std::string road;                                   // the console's commands after the level-up pop-up
    std::vector<std::string> shown;                     // in the console's output, in order
    const char* finished;                               // the client log's line of the guide's end
    std::function<void(nlohmann::json&)> prepare = {};  // the dev server's data, where the guide needs some
    std::vector<std::string> served = {};  // in the dev server's log after the level-up, in order
};

// The run's name for a failure's line.
void PrintTo(const GuideRun& run, std::ostream* out) {
    *out << run.name;
}

class MoreGuidesLocalRun : public ::testing::TestWithParam<GuideRun> {};

TEST_P(MoreGuidesLocalRun, TheLevelUpStartsTheGuideAndThePressesEndIt) {
    const GuideRun& g = GetParam();
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() /
                         ("zel-moreguides-" + std::string(g.name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    nlohmann::json data = nlohmann::json::parse(ReadFile(TestSupport::ShippedDevServerData()));
    data["accounts"]["local"]["level"] = g.level - 1;
    data["accounts"]["local"]["exp"] = g.exp;
    if (g.prepare)
        g.prepare(data);
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();
    const std::string script =
        "fight 1010101\nuntil 20 /Main/ui/levelup/levelup_view/mask\npress "
        "/Main/ui/levelup/levelup_view/mask\n" +
        g.road + "wait 2\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    std::vector<std::string> shown = {"fight: won", "pressed /Main/ui/levelup/levelup_view/mask"};
    shown.insert(shown.end(), g.shown.begin(), g.shown.end());
    TestSupport::ExpectInOrder(out, shown);
    // The guide's overlay and story are gone at the end.
    const size_t views = out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << out;
    EXPECT_EQ(out.find("ui/newhand/newhand_view", views), std::string::npos) << out.substr(views);
    EXPECT_EQ(out.find("ui/story/story_view", views), std::string::npos) << out.substr(views);
    TestSupport::ExpectInOrder(ReadFile(dir / "data" / "zel-client.log"), {g.finished});
    std::vector<std::string> served = {"campaign: level " + std::to_string(g.level - 1) + " -> " +
                                       std::to_string(g.level)};
    served.insert(served.end(), g.served.begin(), g.served.end());
    TestSupport::ExpectInOrder(TestSupport::DevServerLog(dir / "data"), served);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The account's first uncharted run of the day is already entered, so the mode opens on its floors.
void InAnUnchartedRun(nlohmann::json& data) {
    data["uncharted"]["openRuns"] = {"local"};
}

std::vector<GuideRun> Runs() {
    const std::string o = kOverlay;
    const std::string result = "/Main/ui/battle/battle_result_view";
    return {
        // The recharge gifts at 6: the recharge button opens the recharge window, whose gift tab's copy
        // switches the tab; its closing story ends it.
        {"rechargegift",
         6,
         140,
         Read("recharge gifts are open") + Press("btnCharge(Clone)") + Press("tab2(Clone)", 20) +
             Read("gift tab"),
         {"labelContent recharge gifts are open", "pressed " + o + "btnCharge(Clone)",
          "opened ui/recharge_shop/recharge_shop_view", "pressed " + o + "tab2(Clone)",
          "labelContent gift tab"},
         "FinishStep: StepRechargeGift of FUNCTION_OPEN_RECHARGE_SHOP"},
        // The uncharted floors at 7: the battle button, the hub's uncharted card, the newest floor's copy,
        // the
        // third difficulty's fight button; back on the floors after the battle, the closing story and the
        // mode's shop button, whose shop ends it.
        {"uncharted",
         7,
         170,
         Read("A new road is open") + Press("btnCopy(Clone)") + Press("card11(Clone)") +
             Press("stage0(Clone)", 20) + Press("diff2(Clone)/btnFight") +
             "until 60 ui/battle/battle_view\nuntil 240 " + result + "/bg\nwait 1\npress " + result +
             "/bg\n" + Read("Every level won", 60) + Press("btnShop(Clone)", 20),
         {"labelContent A new road is open", "pressed " + o + "btnCopy(Clone)",
          "opened ui/map_new/select_battle_type_view", "pressed " + o + "card11(Clone)",
          "opened ui/uncharted/uncharted_main_view", "pressed " + o + "stage0(Clone)",
          "opened ui/uncharted/uncharted_choose_diff_view", "pressed " + o + "diff2(Clone)/btnFight",
          "shown \"ui/battle/battle_view\"", "pressed " + result + "/bg", "labelContent Every level won",
          "pressed " + o + "btnShop(Clone)", "opened ui/shop/shop_view"},
         "FinishStep: StepUncharted of FUNCTION_OPEN_UNCHARTED",
         InAnUnchartedRun,
         {"uncharted: floor 1 on difficulty 3 fought", "uncharted: floor 1 won with 3 stars"}},
        // The wings at 20: the hero button, the train button and the wings tab's copy, whose switch plays the
        // closing story.
        {"wings",
         20,
         560,
         Read("Wings are open") + Press("btnHero(Clone)") + Press("trainBtn(Clone)") + Press("tab6(Clone)") +
             Read("wings grow"),
         {"labelContent Wings are open", "pressed " + o + "btnHero(Clone)",
          "opened ui/hero/hero_arrange_view", "pressed " + o + "trainBtn(Clone)",
          "opened ui/hero/hero_detail_view", "pressed " + o + "tab6(Clone)", "labelContent wings grow"},
         "FinishStep: StepHeroWing of FUNCTION_OPEN_HERO_WING"},
    };
}

// A new account created female: after the tutorial's first battle the character leads with the female main
// hero, named after the character.
TEST(MoreGuidesLocalRunCreation, AFemaleAccountLeadsWithTheFemaleMainHero) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const std::string o = kOverlay;
    std::string script = "until 90 " + o + "item_1(Clone)\n";
    for (const char* text : {"gathering his fury", "Hold the line", "too strong", "strike together"})
        script += "until 150 " + std::string(kStory) + "/core/labelContent " + text + "\npress " + kStory +
                  "/screen\n";
    script += "until 10 " + o + "lineListComboSkillCan(Clone)\ndrag " + o + "item_0(Clone) 900 0\n" +
              "until 120 /Main/ui/mainui/main_ui_view\nstate\n";
    const TestSupport::LocalRunResult run =
        TestSupport::RunInOwnFolder("moreguides-female", script, 200, TestSupport::ShippedDevServerData(),
                                    "--user newcomer-f --name Bertha --gender female");
    EXPECT_EQ(run.status, 0) << run.out;
    TestSupport::ExpectInOrder(run.out, {"character creation: creating Bertha", "login data complete",
                                         "state: player Bertha", "formation: 105 (Bertha); support:"});
}

INSTANTIATE_TEST_SUITE_P(Guides, MoreGuidesLocalRun, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<GuideRun>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
