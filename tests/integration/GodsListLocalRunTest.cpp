// The server's god lists in the local run: the main screen's god-list button asks for the state, the
// previous ranking of the open reward window follows, and the god-list screen opens on today's first task
// competition; a reached task is claimed for its reward, and the ranking button opens the leaderboard of the
// competition, which the dev server answers from its players and the account.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

TEST(GodsListLocalRun, TheGodListButtonOpensTheTasksAClaimPaysAndTheRankingOpens) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-godslist-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string list = "/Main/ui/gods_list/gods_list_view/core/";
    const std::string task = list + "scrollViewTask/gridTask/201/";
    const std::string rank = "/Main/ui/gods_list/gods_list_rank_view/core/";
    const std::string script = "wait 2\npress " + main + "btnBWTreasures\npress " + main +
                               "goBottomTopLeftSubMenu/btnGodRank\n"
                               "until 60 " +
                               task +
                               "btnGegetTaskReward/lab Claim\n"
                               "press " +
                               task +
                               "btnGegetTaskReward\n"
                               "until 60 " +
                               task +
                               "btnGegetTaskReward/lab2 Collected\n"
                               "until 30 GetAwardView  active\nwait 1\n"
                               "press /Main/ui/get_award/get_award_view/core/confirmBtn\n"
                               "press " +
                               list +
                               "btnLookRanking\n"
                               "until 60 " +
                               rank + "scroll/grid Dora\nviews\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out, {"shown \"" + task + "btnGegetTaskReward/lab Claim\"",
              "shown \"" + task + "btnGegetTaskReward/lab2 Collected\"",
              "shown \"" + rank + "scroll/grid Dora\"", "ui/gods_list/gods_list_rank_view"});
    const std::string log = TestSupport::DevServerLog(dir / "data");
    // The silent fetch of the main screen and the button's own fetch, each followed by the last ranking.
    EXPECT_NE(log.find("godList: last ranking of 2"), std::string::npos) << log;
    EXPECT_NE(log.find("godList: task 201 claimed"), std::string::npos) << log;
    EXPECT_NE(log.find("godList: ranking 31 with 3 entries"), std::string::npos) << log;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
