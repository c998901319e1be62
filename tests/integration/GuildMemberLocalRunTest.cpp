// The guild's member screen and raid ranking in the local run: the player founds a guild, takes in an
// applicant, opens her from the information screen, asks for her friendship (after the confirm) and her
// line-up through the friends, then opens the raid and its damage ranking.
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
using TestSupport::ExpectInOrder;

// The shipped dev data with the account at level 20 and one applicant waiting for any guild founded, Dora,
// whom the friends and the rankings know.
fs::path DataFile(const fs::path& dir) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    nlohmann::json data = nlohmann::json::parse(in);
    data["accounts"]["local"]["level"] = 20;
    data["guild"]["applicants"] = nlohmann::json::parse(R"([{"charId": 2003, "name": "Dora", "level": 31}])");
    const fs::path file = dir / "local.json";
    std::ofstream(file) << data.dump();
    return file;
}

TEST(GuildMemberLocalRun, AFellowMembersFriendRequestLineUpAndTheRaidRanking) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-guild-member-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path devData = DataFile(dir);
    const std::string g = "/Main/ui/guild/";
    const std::string member = g + "guild_member_info_view/core/";
    const std::string list = g + "guild_list_view/core/";
    const std::string info = g + "guild_info_view/core/";
    const std::vector<std::string> steps = {
        "press /Main/ui/mainui/main_ui_view/bottomBar/btnArmyGroup",
        "press " + list + "btnCreate",
        "clear " + list + "createView/nameInput",
        "type " + list + "createView/nameInput Owls",
        "press " + list + "createView/btnCreate",
        "until 30 " + g + "guild_view/core/btnInfo",
        "press " + g + "guild_view/core/btnInfo",
        "press " + info + "btnApplicants",
        "until 30 " + info + "approvalNode/list/grid/2003/btnAgree",
        "press " + info + "approvalNode/list/grid/2003/btnAgree",
        "press " + info + "btnMembers",
        "until 30 " + info + "memberList/grid/2003",
        "press " + info + "memberList/grid/2003",
        "until 30 " + member + "lbName Dora",
        "press " + member + "btn4",
        "press /Main/ui/alert/select_view/core/btnConfirm",
        // The friends' answer closes the member screen; it opens again for the line-up.
        "until 30 " + info + "memberList/grid/2003",
        "press " + info + "memberList/grid/2003",
        "until 30 " + member + "lbName Dora",
        "press " + member + "btn5",
        "until 30 /Main/ui/friend/friend_detail_info_view",
        "views",
        "press /Main/ui/friend/friend_detail_info_view/core/btnClose",
        "press " + member + "btnClose",
        "press " + info + "btnClose",
        "press " + g + "guild_view/core/btnStage",
        "until 30 " + g + "guild_raid_main_view/core/frame/btnRanking",
        "press " + g + "guild_raid_main_view/core/frame/btnRanking",
        "until 30 " + g + "guild_raid_ranking_view",
        "views",
    };
    std::string script;
    for (const std::string& step : steps) script += step + "\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 60);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    EXPECT_EQ(run.status, 0) << run.out << "\n--- dev server\n" << dev;
    // The friend request went out after the confirm, the card was asked for, then the raid damage ranking.
    ExpectInOrder(
        dev, {"friend: application to 2003 -> 0", "friend: profile of 2003 -> 0", "rank: ranking 21 with"});
    const size_t last = run.out.rfind("> views\n");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui/guild/guild_raid_ranking_view", last), std::string::npos)
        << run.out.substr(last);
    EXPECT_NE(run.out.find("ui/friend/friend_detail_info_view"), std::string::npos) << run.out;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
