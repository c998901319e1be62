// The guide in the local run: a new account is led into the tutorial, the prepared account plays on freely.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ClientRun;
using TestSupport::ExpectInOrder;
using TestSupport::RunLocalClient;

struct GuideLocalRun : ::testing::Test {
    fs::path data;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = fs::temp_directory_path() / ("zel-guiderun-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(data);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::remove(data.string() + ".script", ec);
    }
};

constexpr const char* kOverlay = "/Main/ui/newhand/newhand_view/core/";

constexpr const char* kStory = "/Main/ui/story/story_view";

// The first battle: the hero at the second seat reaches full anger first, and its highlighted portrait shows
// while its ultimate plays (every battle starts with automatic release); the rebel chief's ultimate comes
// between two stories, read line by line; then the combination lesson highlights the first and the sixth
// portraits with their possible line, and the drag from the first to the sixth releases the combination.
std::string FirstBattle() {
    const std::string o = kOverlay, story = kStory;
    auto line = [&story](int seconds, const std::string& text) {
        return "until " + std::to_string(seconds) + " " + story + "/core/labelContent " + text + "\npress " +
               story + "/screen\n";
    };
    return "until 90 " + o + "item_1(Clone)\n" + line(150, "gathering his fury") + line(10, "Hold the line") +
           line(60, "too strong") + line(10, "strike together") + "until 10 " + o + "item_5(Clone)\n" +
           "until 10 " + o + "lineListComboSkillCan(Clone)\ndrag " + o + "item_0(Clone) 900 0\n";
}

// What the console shows of the first battle, in order: the first prompt, the chief's stories, the
// combination lesson's highlights and the drag that opens the combination's cut-in.
std::vector<std::string> FirstBattleShown() {
    const std::string o = kOverlay;
    return {"shown \"" + o + "item_1(Clone)\"",
            "labelContent gathering his fury\"",
            "labelContent strike together\"",
            "shown \"" + o + "item_5(Clone)\"",
            "shown \"" + o + "lineListComboSkillCan(Clone)\"",
            "dragged " + o + "item_0(Clone)",
            "opened ui/battle/comboskilleff1"};
}

// A new account plays the tutorial's first battle before its character exists, then creates it and meets
// the first campaign stage's story over the main screen; the creation is not offered a second time.
TEST_F(GuideLocalRun, ANewAccountIsLedIntoTheTutorial) {
    ClientRun run = RunLocalClient(data, FirstBattle() + "until 120 ui/story/story_view\nviews\n",
                                   "--user guide-new --name Neomi");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"tutorial: the first battle, before the character is created"});
    ExpectInOrder(run.out, FirstBattleShown());
    ExpectInOrder(run.out, {"opened ui/battle/comboskilleff1", "> until 120 ui/story/story_view",
                            "character creation: creating Neomi", "home scene: home_new",
                            "shown \"ui/story/story_view\"", "> views", "ui/mainui/main_ui_view"});
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos);
    EXPECT_EQ(run.out.find("ui/create_player/create_player_view", views), std::string::npos) << run.out;
    // The scripted first battle follows no challenge: its end is reported to nobody.
    const std::string server = TestSupport::DevServerLog(data);
    // The lesson's step ran in the battle: its combination's leave point before the step's end is stored.
    ExpectInOrder(server, {"guide: leave point 60000102 of guide-new",
                           "guide: leave point 60000103 of guide-new", "guide: progress 300 of guide-new"});
    EXPECT_EQ(server.find("campaign: result without a challenge"), std::string::npos) << server;
}

// The console plays the tutorial by pressing what it highlights: the first battle, the first stage's story,
// the campaign button, the hub's campaign card, the newest stage, its fight button and the stage's own
// full-anger prompt; the stage is won and the server stores each step as it passes.
TEST_F(GuideLocalRun, TheConsolePlaysTheTutorialThroughTheFirstStage) {
    const std::string o = kOverlay;
    const std::string story = "/Main/ui/story/story_view";
    const std::string script =
        FirstBattle() + "until 120 " + story + "\n" + "until 10 " + story +
        "/core/labelContent March with me!\n" + "press " + story + "/screen\n" + "until 10 " + story +
        "/core/labelContent first stage!\n" + "press " + story + "/screen\n" + "until 10 " + o +
        "btnCopy(Clone)\n" + "press " + o + "btnCopy(Clone)\n" + "until 10 " + o + "card0(Clone) Campaign\n" +
        "press " + o + "card0(Clone)\n" + "until 10 " + o + "templateStage(Clone)(Clone)\n" + "press " + o +
        "templateStage(Clone)(Clone)\n" + "until 10 " + o + "m_FightBtn(Clone) Challenge\n" + "press " + o +
        "m_FightBtn(Clone)\n" + "until 120 " + o + "item_0(Clone)\n" + "press " + o + "item_0(Clone)\n" +
        "until 120 /Main/ui/battle/battle_result_view Victory\n";
    ClientRun run = RunLocalClient(data, script, "--user new1 --name Neomi");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, FirstBattleShown());
    ExpectInOrder(run.out, {"tutorial: the first battle", "opened ui/battle/comboskilleff1",
                            "character creation: creating Neomi", "home scene: home_new",
                            "labelContent March with me!\"", "pressed " + o + "btnCopy(Clone)",
                            "pressed " + o + "card0(Clone)", "pressed " + o + "templateStage(Clone)(Clone)",
                            "pressed " + o + "m_FightBtn(Clone)", "pressed " + o + "item_0(Clone)",
                            "shown \"/Main/ui/battle/battle_result_view Victory\""});
    ExpectInOrder(
        TestSupport::DevServerLog(data),
        {"guide: progress 200 of new1", "guide: leave point 60000102 of new1",
         "guide: leave point 60000103 of new1", "guide: progress 300 of new1", "guide: progress 400 of new1",
         "campaign: stage 1010101 won", "guide: progress 600 of new1"});
    EXPECT_NE(TestSupport::DevServerLog(data).find("character Neomi created"), std::string::npos);
}

// The first stage's win levels the new account up as the content's level table says, and the level-up view
// ends step 400; back on the chapter page step 600 lights the chapter's first chest and then the page's
// close, and step 700 begins with its story and the hero button, which opens the formation screen.
TEST_F(GuideLocalRun, TheFirstStagesLevelUpLeadsToTheChapterChestAndTheFormation) {
    const std::string o = kOverlay;
    const std::string story = kStory;
    auto press = [&o](const std::string& copy) {
        return "until 15 " + o + copy + "\nwait 0.5\npress " + o + copy + "\n";
    };
    auto read = [&story](const std::string& text) {
        return "until 30 " + story + "/core/labelContent " + text + "\nwait 0.5\npress " + story +
               "/screen\n";
    };
    const std::string script =
        FirstBattle() + "until 150 " + story + "/core/labelContent March with me!\nwait 0.5\npress " + story +
        "/screen\n" + read("first stage!") + press("btnCopy(Clone)") + press("card0(Clone)") +
        press("templateStage(Clone)(Clone)") + press("m_FightBtn(Clone)") + "until 120 " + o +
        "item_0(Clone)\npress " + o + "item_0(Clone)\n" +
        "until 120 /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
        "press /Main/ui/battle/battle_result_view/bg\nuntil 20 /Main/ui/levelup/levelup_view/mask\nwait 1\n"
        "state\npress /Main/ui/levelup/levelup_view/mask\n" +
        // 600: the chapter page the battle returns to, its first chest, the page's close
        press("templateChest(Clone)(Clone)") + "until 10 ui/get_award/get_award_view\n" +
        press("btnClose(Clone)") +
        // 700: the story, the hero button
        read("awaits your orders") + read("Put him in") + press("btnHero(Clone)") +
        "until 10 ui/hero/hero_arrange_view\nstate\n";
    ClientRun run = RunLocalClient(data, script, "--user new600 --name Neomi",
                                   TestSupport::ShippedDevServerData(), 30, 280);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, FirstBattleShown());
    ExpectInOrder(run.out,
                  {"shown \"/Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\"",
                   "opened ui/levelup/levelup_view", "> state", "level 2, exp 0",
                   "guide progress: step 600 (Step00600)", "opened ui/map_new/chapter_info_view",
                   "pressed " + o + "templateChest(Clone)(Clone)", "opened ui/get_award/get_award_view",
                   "pressed " + o + "btnClose(Clone)", "labelContent awaits your orders",
                   "pressed " + o + "btnHero(Clone)", "opened ui/hero/hero_arrange_view",
                   "formation: 101 (Neomi); support: none", "guide progress: step 700 (Step00700)"});
    ExpectInOrder(TestSupport::DevServerLog(data),
                  {"campaign: stage 1010101 won", "campaign: level 1 -> 2", "guide: progress 600 of new600",
                   "guide: leave point 80100107 of new600", "guide: leave point 80200101 of new600",
                   "guide: progress 700 of new600", "guide: leave point 80200102 of new600",
                   "guide: leave point 80200103 of new600", "guide: leave point 80200104 of new600"});
}

// A player who comes back at step 600 meets it on the main screen: the battle button, then the hub's campaign
// card (the button opens the hub), the chapter page and its first chest.
TEST_F(GuideLocalRun, TheChestStepLeadsFromTheMainScreenThroughTheHub) {
    fs::create_directories(data);
    nlohmann::json dev = nlohmann::json::parse(std::ifstream(TestSupport::ShippedDevServerData()));
    dev["accounts"]["back600"] = {{"id", 2600},
                                  {"name", "Neomi"},
                                  {"level", 2},
                                  {"gender", 2},
                                  {"photo", 105},
                                  {"stamina", 60},
                                  {"heroes", {{{"templateId", 103}, {"level", 1}, {"star", 5}}}}};
    dev["guide"]["accounts"]["back600"] = 600;
    dev["campaign"]["accounts"]["back600"] = {{"stars", {{"1010101", 3}}}};
    const fs::path devData = data.string() + ".json";
    std::ofstream(devData) << dev.dump();
    const std::string o = kOverlay;
    auto press = [&o](const std::string& copy) {
        return "until 15 " + o + copy + "\nwait 0.5\npress " + o + copy + "\n";
    };
    const std::string script = press("btnCopy(Clone)") + press("card0(Clone)") +
                               press("templateChest(Clone)(Clone)") +
                               "until 10 ui/get_award/get_award_view\n";
    ClientRun run = RunLocalClient(data / "client", script, "--user back600", devData.string(), 30, 120);
    std::error_code ec;
    fs::remove(devData, ec);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out,
                  {"pressed " + o + "btnCopy(Clone)", "opened ui/map_new/select_battle_type_view",
                   "pressed " + o + "card0(Clone)", "opened ui/map_new/chapter_info_view",
                   "pressed " + o + "templateChest(Clone)(Clone)", "opened ui/get_award/get_award_view"});
}

// Progress lives on the server: the client restarted against the same dev server resumes the account at
// the step it stored, neither replaying the first battle nor offering the creation again.
TEST_F(GuideLocalRun, ARestartedClientResumesAtTheStoredStep) {
    fs::create_directories(data);
    const std::string source = ZEL_SOURCE_DIR;
    const fs::path first = data / "first.script", second = data / "second.script";
    std::ofstream(first) << FirstBattle() << "until 120 ui/story/story_view\n";
    std::ofstream(second) << "until 60 ui/story/story_view\nviews\n";
    const std::string client = (AppDir() / "zel-client").string() + " --content " + source +
                               "/content --data " + (data / "client").string() +
                               " --timeout 60 --user again1";
    const std::string command =
        "cd " + data.string() + "; " + (AppDir() / "zel-devserver").string() + " --content " + source +
        "/content --data-file " + source + "/devserver/data/local.json --quiet >ds.out 2>&1 </dev/null & " +
        "ds=$!; for i in $(seq 1 600); do grep -q '^ready' ds.out && break; sleep 0.1; done; " +
        "port=$(sed -n 's/^ready login=\\([0-9]*\\).*/\\1/p' ds.out); " + client +
        " --server 127.0.0.1:$port --name Neomi --script " + first.string() + "; echo \"first run: $?\"; " +
        "grep 'StartNewGuide' client/zel-client.log | sed 's/^/first log: /'; " + client +
        " --server 127.0.0.1:$port --script " + second.string() + "; echo \"second run: $?\"; " +
        "grep 'StartNewGuide' client/zel-client.log | sed 's/^/second log: /'; kill $ds; wait $ds";
    ClientRun run = TestSupport::RunCommandWithDeadline(command, TestSupport::LocalClientDeadlineSeconds);
    ExpectInOrder(
        run.out,
        {"tutorial: the first battle", "character creation: creating Neomi", "shown \"ui/story/story_view\"",
         "first run: 0", "first log: StartNewGuide: step 100", "home scene: home_new",
         "shown \"ui/story/story_view\"", "second run: 0", "second log: StartNewGuide: step 400"});
    const size_t secondRun = run.out.find("first log:");
    ASSERT_NE(secondRun, std::string::npos);
    EXPECT_EQ(run.out.find("tutorial: the first battle", secondRun), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("character creation", secondRun), std::string::npos) << run.out;
}

// The prepared account's stored progress is the guide's end: no overlay and no tutorial story.
TEST_F(GuideLocalRun, ThePreparedAccountMeetsNoGuide) {
    ClientRun run = RunLocalClient(data, "wait 2\nviews\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const size_t views = run.out.rfind("> views");
    ASSERT_NE(views, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/newhand/newhand_view", views), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/story/story_view", views), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui/mainui/main_ui_view", views), std::string::npos) << run.out;
}

}  // namespace
