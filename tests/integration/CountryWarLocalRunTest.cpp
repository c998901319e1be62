// The country war in the local run: the mode hub's country-war card opens the war's main view; the score
// stage asks for a country first, the choice is confirmed and taken by the dev server, whose reply opens the
// score stage with its drawn opponents; the strongest is attacked in a real battle behind the war's loading
// view, whose result goes back to the dev server, and leaving the result screen reopens the score stage with
// the new score; its shop button opens the cross-server shop with its goods. The dev server's clock is pinned
// to a Wednesday noon, inside the demo week's score stage, so the run does not depend on the day.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "devserver/features/CountryWarFeature.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

TEST(CountryWarLocalRun, AChosenCountryLeadsToTheScoreStageWhoseOpponentIsBeatenInBattle) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The demo week: the score stage runs from Monday 00:00 to Sunday 20:00 (UTC), as in content/.
    constexpr int64_t Wednesday = 1'799'236'800;  // 2027-01-06 12:00 UTC
    const fs::path dir = fs::temp_directory_path() / ("zel-countrywar-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path devData = dir / "local.json";
    const nlohmann::json data = TestSupport::WritePinnedDevServerData(devData, Wednesday);
    Zel::DevServer::CountryWarFeature week;
    week.Configure(data);
    week.clock = [] { return Wednesday; };
    ASSERT_EQ(week.Phase(), 2) << "the pinned day lies in the demo week's score stage";
    const std::string main = "/Main/ui/server_war/server_war_view/core/";
    const std::string choice = "/Main/ui/server_war/select_country_view/core/";
    const std::string jifen = "/Main/ui/server_war/jifen_view/core/";
    const std::string select = "/Main/ui/alert/select_view/core/btnConfirm";
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\n"
        "until 30 /Main/ui/map_new/select_battle_type_view/core/cards/card12\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card12\n"
        "until 30 " +
        main + "jifenWar/enableObj/labelTime\nviews\n";
    script += "press " + main + "jifenWar\nuntil 30 " + choice + "Shu/bgShu\nscreen\n";
    script += "press " + choice + "Shu/bgShu\nuntil 30 " + select + "\npress " + select + "\n";
    script += "until 30 " + jifen + "opponentGO/slot0/msgGO/nameLabel Cao\nscreen\n";
    script += "press " + jifen + "opponentGO/slot0\n";
    script += "until 60 ui/server_war/server_war_loading_view\nscreen\n";
    script += "until 60 ui/battle/battle_view\nuntil 240 /Main/ui/battle/battle_result_view\nwait 3\n";
    script += "press /Main/ui/battle/battle_result_view/bg\n";
    script += "until 60 " + jifen + "bottomDescLabel\nviews\nscreen\n";
    const std::string good = "/Main/ui/shop/shop_view/core/goods/scrollView/grid/good0/btnBuy";
    script += "press " + jifen + "btnShop\nuntil 30 " + good + "\nscreen\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 240);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    TestSupport::ExpectInOrder(
        out,
        {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card12",
         "shown \"" + main + "jifenWar/enableObj/labelTime\"", "pressed " + main + "jifenWar",
         "shown \"" + choice + "Shu/bgShu\"", "pressed " + select,
         "shown \"" + jifen + "opponentGO/slot0/msgGO/nameLabel Cao\"",
         "pressed " + jifen + "opponentGO/slot0", "shown \"ui/server_war/server_war_loading_view\"",
         "shown \"ui/battle/battle_view\"", "shown \"/Main/ui/battle/battle_result_view\"",
         "shown \"" + jifen + "bottomDescLabel\"", "pressed " + jifen + "btnShop", "shown \"" + good + "\""});
    // The loading view named both sides.
    EXPECT_NE(out.find("server_war_loading_view/core/left/leftName  UILabel  text=\"Ann\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("server_war_loading_view/core/right/rightName  UILabel  text=\"Cao\""),
              std::string::npos)
        << out;
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    TestSupport::ExpectInOrder(
        dev, {"countryWar: score info, phase 2, country 0", "countryWar: country 2, ret 0",
              "countryWar: score info, phase 2, country 2", "countryWar: attack on 4001, ret 0",
              "countryWar: attack on 4001 "});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
