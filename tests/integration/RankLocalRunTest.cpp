// The leaderboard in the local run: the main screen's ranking button asks for the player-level ranking and
// the leaderboard opens on that tab, with the rows the dev server answers from its players and the account.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

TEST(RankLocalRun, TheRankingButtonOpensTheLeaderboardOnThePlayerLevelTab) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-rank-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string rank = "/Main/ui/rank/rank_view/core/";
    const std::string script = "press " + main + "btnRBMenu\npress " + main +
                               "goBottomRightSubMenu/Table/btnRank\n"
                               "until 60 " +
                               rank + "sv/grid Dora\nuntil 30 " + rank + "summary/value2 Level:\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(out, {"shown \"" + rank + "sv/grid Dora\"", "ui/rank/rank_view"});
    // The player-level ranking comes once, with the account among the three players; the window asks for
    // no other tab.
    const std::string log = TestSupport::DevServerLog(dir / "data");
    EXPECT_NE(log.find("rank: ranking 1 with 4 entries"), std::string::npos) << log;
    EXPECT_EQ(log.find("rank: ranking 1", log.find("rank: ranking 1") + 1), std::string::npos) << log;
    EXPECT_EQ(log.find("rank: ranking 2"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
