// The arena's opening guide in the local run: an account one level below the arena wins a stage, the level-up
// view's closing starts the guide, and the console presses what it highlights (the town building, the
// pop-up's arena button, the third opponent's challenge) through a real battle to the closing story.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FunctionOpenGuideLocalRun, TheArenaGuideLeadsFromTheLevelUpThroughABattleToItsEnd) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-arenaguide-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The local account at level 9, 20 exp short of level 10, where the arena opens.
    nlohmann::json data =
        nlohmann::json::parse(ReadFile(fs::path(ZEL_SOURCE_DIR) / "devserver/data/local.json"));
    data["accounts"]["local"]["level"] = 9;
    data["accounts"]["local"]["exp"] = 340;
    data["campaign"]["levels"]["10"] = {{"exp", 360}, {"stamina", 30}, {"energy", 10}};
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();

    const std::string o = "/Main/ui/newhand/newhand_view/core/";
    const std::string story = "/Main/ui/story/story_view";
    const std::string script =
        "fight 1010101\n"
        "press /Main/ui/levelup/levelup_view/mask\n"
        "until 10 " +
        story +
        "/core/labelContent The arena is open.\n"
        "press " +
        story +
        "/screen\n"
        "until 10 " +
        o +
        "btnCore\n"
        "press " +
        o +
        "btnCore\n"
        "until 10 " +
        o +
        "func_25(Clone) Arena\n"
        "press " +
        o +
        "func_25(Clone)\n"
        "until 30 " +
        o +
        "Btn_Challenge(Clone)\n"
        "press " +
        o +
        "Btn_Challenge(Clone)\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\n"
        "until 120 /Main/ui/battle/battle_result_view/notBoss/common/expBar/level :\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 " +
        story +
        "/core/labelContent Well fought!\n"
        "wait 5\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 200);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out, {"fight: won", "pressed /Main/ui/levelup/levelup_view/mask", "labelContent The arena is open.",
              "pressed " + o + "btnCore", "pressed " + o + "func_25(Clone)",
              "pressed " + o + "Btn_Challenge(Clone)", "shown \"ui/battle/battle_view\"",
              "labelContent Well fought!", "> views", "ui/arena/arena_view"});
    // The guide's overlay and story are gone at the end.
    const std::string tail = out.substr(out.rfind("> views"));
    EXPECT_EQ(tail.find("ui/newhand/newhand_view"), std::string::npos) << tail;
    EXPECT_EQ(tail.find("ui/story/story_view"), std::string::npos) << tail;
    TestSupport::ExpectInOrder(
        ReadFile(dir / "data" / "zel-client.log"),
        {"isFighted?False", "isFighted?True", "FinishStep: StepArena of FUNCTION_OPEN_ARENA"});
    TestSupport::ExpectInOrder(TestSupport::DevServerLog(dir / "data"),
                               {"campaign: level 9 -> 10", "arena: challenge of"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
