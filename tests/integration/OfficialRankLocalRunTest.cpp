// The official rank in the local run: the main screen's menu opens the rank screen, the promote button pays
// the next rank's gold on the dev server and the screen moves on to the following rank's cost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

TEST(OfficialRankLocalRun, TheMenuOpensTheRanksAndAPromotionPaysAndMovesOn) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-official-rank-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string main = "/Main/ui/mainui/main_ui_view/";
    const std::string view = "/Main/ui/official_rank/official_rank_view";
    // The account holds 5000 gold; rank 1 costs 100, rank 2 then 200.
    const std::string script = "press " + main + "btnBWTreasures\npress " + main +
                               "goBottomTopLeftSubMenu/btnOfficialRank\nuntil 30 " + view +
                               "\nuntil 30 5000/100\nuntil 30 Village Head\npress " + view +
                               "/core/promoteBtn\nuntil 60 4900/200\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    ExpectInOrder(run.out, {"shown \"" + view + "\"", "shown \"5000/100\"", "shown \"Village Head\"",
                            "pressed " + view + "/core/promoteBtn", "shown \"4900/200\""});
    EXPECT_NE(dev.find("officialRank: account"), std::string::npos) << dev;
    EXPECT_NE(dev.find("promoted to rank 1"), std::string::npos) << dev;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
