// The cross-server guild in the local run: the main screen's button (function 213) opens the guild list,
// whose founding panel takes a name, a flag and a flag background; founding charges its diamonds and opens
// the guild's own screen, whose auction entry leads through the chooser to the world auction's lots, where a
// first bid is paid in diamonds. The dev server's clock is pinned to the calendar's fifth day, inside the
// demo schedule's first world auction (days 4 and 5 from Servercompareopentime 2026-12-29), so the run does
// not depend on the day.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

const std::string kList = "/Main/ui/server_guild/server_guild_create_view/core/";
const std::string kFlags = "/Main/ui/server_guild/server_guild_flag_view/core/";
const std::string kGuild = "/Main/ui/server_guild/server_guild_view/core/";
const std::string kChooser = "/Main/ui/server_guild_auction/server_guild_auction_choose/core/";
const std::string kLot =
    "/Main/ui/server_guild_auction/server_guild_auction_view/core/scroll/grid/goodsTemplate(Clone)";
const std::string kTips = "/Main/ui/server_guild_auction/server_guild_auction_tips/core/";

TEST(ServerGuildLocalRun, TheMainScreensButtonLeadsToAGuildFoundedWithANameAFlagAndItsBackground) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-serverguild-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string script =
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnServerGuild\nuntil 60 " + kList +
        "btnCreate\npress " + kList + "btnCreate\ntype " + kList + "CreateView/guildNameInput Zelots\ntype " +
        kList + "CreateView/flagNameInput Z\npress " + kList + "CreateView/flags/flag2\npress " + kList +
        "CreateView/btnChooseBG\nuntil 30 " + kFlags + "btnConfirm\npress " + kFlags + "bgs/bg3\npress " +
        kFlags + "btnConfirm\nuntil 30 " + kList + "btnCreate\npress " + kList +
        "btnCreate\nuntil 60 ui/server_guild/server_guild_view\nuntil 60 diamonds 400\nuntil 30 " + kGuild +
        "sgiv/scrollView/grid/entry1\npress " + kGuild + "sgiv/scrollView/grid/entry1\nuntil 60 " + kChooser +
        "panel0\npress " + kChooser + "panel0\nuntil 60 " + kLot + "\npress " + kLot + "/btnBid\nuntil 30 " +
        kTips + "btnConfirm\npress " + kTips + "btnConfirm\nuntil 60 diamonds 388\nviews\n";
    constexpr int64_t FifthDay = 1'798'848'000;  // 2027-01-02 00:00 UTC: day 4 or 5 in any time zone
    const fs::path devData = dir / "local.json";
    TestSupport::WritePinnedDevServerData(devData, FifthDay);
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 120);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    EXPECT_EQ(run.status, 0) << run.out << dev;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    ExpectInOrder(run.out, {"pressed /Main/ui/mainui/main_ui_view/bottomBar/btnServerGuild",
                            "typed \"Zelots\" into " + kList + "CreateView/guildNameInput",
                            "pressed " + kFlags + "btnConfirm", "pressed " + kList + "btnCreate",
                            "shown \"ui/server_guild/server_guild_view\"", "shown \"diamonds 400\"",
                            "pressed " + kChooser + "panel0", "shown \"" + kLot + "\"",
                            "pressed " + kTips + "btnConfirm", "shown \"diamonds 388\""});
    EXPECT_NE(dev.find("serverGuild: founding \"Zelots\", ret 0"), std::string::npos) << dev;
    EXPECT_NE(dev.find("serverGuild: 2 lots of auction 1"), std::string::npos) << dev;
    EXPECT_NE(dev.find("serverGuild: bid 12 on lot 1, ret 0"), std::string::npos) << dev;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
