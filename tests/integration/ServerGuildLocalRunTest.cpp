// The cross-server guild in the local run: the main screen's button (function 213) opens the guild list,
// whose founding panel takes a name, a flag and a flag background; founding charges its diamonds and opens
// the guild's own screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

const std::string kList = "/Main/ui/server_guild/server_guild_create_view/core/";
const std::string kFlags = "/Main/ui/server_guild/server_guild_flag_view/core/";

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
        "btnCreate\nuntil 60 ui/server_guild/server_guild_view\nuntil 60 diamonds 400\n"
        "views\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 120);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    EXPECT_EQ(run.status, 0) << run.out << dev;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    ExpectInOrder(run.out, {"pressed /Main/ui/mainui/main_ui_view/bottomBar/btnServerGuild",
                            "typed \"Zelots\" into " + kList + "CreateView/guildNameInput",
                            "pressed " + kFlags + "btnConfirm", "pressed " + kList + "btnCreate",
                            "shown \"ui/server_guild/server_guild_view\"", "shown \"diamonds 400\""});
    EXPECT_NE(dev.find("serverGuild: founding \"Zelots\", ret 0"), std::string::npos) << dev;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
