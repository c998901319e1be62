// The world boss in the local run: the hub's world-boss card opens the mode at its list; the detail of the
// player's own boss shows its escape time and tokens, and an attack is fought in a real battle whose end
// request carries the harm; the end reply's harm shows on the result screen, and leaving it opens the mode
// again. And the dev server's world-boss answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/WorldBossFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
namespace P = Zel::Protocol;
using TestSupport::AppDir;
using Zel::DevServer::WorldBossFeature;

TEST(WorldBossLocalRun, TheHubsCardLeadsToABossAttackedInBattleAndTheHarmIsReported) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-worldboss-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string u = "/Main/ui/world_boss/";
    const std::string m = u + "world_boss_main_view/core/";
    const std::string d = u + "world_boss_detail_view/core/";
    const std::string e = u + "exploit_reward_view/core/scrollView/grid/";
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card4\n"
        "until 30 " +
        m +
        "scrollView/grid/boss0/labelDiscovererName Found by Ann\nscreen\n"
        "press " +
        m +
        "scrollView/grid/boss0\n"
        "until 30 " +
        d +
        "bossLevelLabel Lv.10\n"
        "until 5 " +
        d +
        "punitiveTokenCountLabel 6/6\nscreen\n"
        "press " +
        d +
        "btnNormalAttack\n"
        "until 60 ui/battle/battle_view\n"
        "until 240 /Main/ui/battle/battle_result_view\n"
        "until 30 /Main/ui/battle/battle_result_view/boss/shangHai Damage: 100000\nwait 3\n"
        "press /Main/ui/battle/battle_result_view/bg\n"
        "until 60 " +
        m +
        "labelTodayExploitInTotalValue 120\n"
        "until 30 " +
        u +
        "world_boss_share_view/core/btnOk\n"
        "press " +
        u +
        "world_boss_share_view/core/btnOk\n"
        "press " +
        m +
        "btnExploitReward\n"
        "until 30 " +
        e +
        "quest97104101/btnSubmit\nscreen\n"
        "press " +
        e +
        "quest97104101/btnSubmit\n"
        "until 30 /Main/ui/get_award/get_award_view/core/confirmBtn\n"
        "press /Main/ui/get_award/get_award_view/core/confirmBtn\n"
        "until 30 " +
        e + "quest97104101/labelHasReceived\nscreen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(
        dir / "data", script, "", std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json", 240);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out,
        {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card4",
         "shown \"" + m + "scrollView/grid/boss0/labelDiscovererName Found by Ann\"",
         "shown \"" + d + "bossLevelLabel Lv.10\"", "shown \"" + d + "punitiveTokenCountLabel 6/6\"",
         "shown \"ui/battle/battle_view\"", "shown \"/Main/ui/battle/battle_result_view\"",
         "shown \"/Main/ui/battle/battle_result_view/boss/shangHai Damage: 100000\"",
         "shown \"" + m + "labelTodayExploitInTotalValue 120\"",
         "pressed " + u + "world_boss_share_view/core/btnOk", "shown \"" + e + "quest97104101/btnSubmit\"",
         "shown \"/Main/ui/get_award/get_award_view/core/confirmBtn\"",
         "shown \"" + e + "quest97104101/labelHasReceived\""});
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    TestSupport::ExpectInOrder(
        dev, {"worldBoss: boss list of 2", "worldBoss: attack 0 on the boss of 1001 -> 0",
              "worldBoss: harm 100000 to the boss of 1001, health left 0, exploits today 120",
              "worldBoss: boss list of 1", "worldBoss: boss shared -> 0",
              "worldBoss: exploit reward 97104101 taken"});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
