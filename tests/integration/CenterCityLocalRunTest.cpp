// The city war in the local run: the mode hub's city-war card asks for the city list, whose reply opens the
// map; the city another player holds is attacked from its detail screen in a real battle, whose result goes
// back to the dev server; past the result the map opens again, and closing it leads home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::AppDir;

TEST(CenterCityLocalRun, TheHubsCardLeadsToTheMapWhoseHeldCityIsAttackedInBattle) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-centercity-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string map = "/Main/ui/center_city/center_city_view/core/";
    const std::string detail = "/Main/ui/center_city/center_city_detail_view/core/";
    std::string script =
        "press /Main/ui/mainui/main_ui_view/btnCopy\nviews\n"
        "press /Main/ui/map_new/select_battle_type_view/core/cards/card9\n"
        "until 30 " +
        map + "sv/gd/page1/CityTemplates2/masterObj/lbName\nscreen\n";
    script += "press " + map + "sv/gd/page1/CityTemplates2\nuntil 10 " + detail + "detectBtn\nscreen\n";
    script += "press " + detail + "holdObj/btn\n";
    script += "until 60 ui/battle/battle_view\nuntil 240 /Main/ui/battle/battle_result_view\nwait 3\nviews\n";
    // Past the result the map opens again inside the battle scene; closing it leads home.
    script += "press /Main/ui/battle/battle_result_view/bg\nuntil 30 " + map + "btnClose\nstate\n";
    script += "press " + map + "btnClose\nuntil 60 /Main/ui/mainui/main_ui_view\nstate\n";
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script);
    const std::string& out = run.out;
    EXPECT_EQ(run.status, 0) << out;
    TestSupport::ExpectInOrder(
        out,
        {"pressed /Main/ui/map_new/select_battle_type_view/core/cards/card9",
         "shown \"" + map + "sv/gd/page1/CityTemplates2/masterObj/lbName\"",
         "shown \"" + detail + "detectBtn\"", "pressed " + detail + "holdObj/btn",
         "shown \"ui/battle/battle_view\"", "shown \"/Main/ui/battle/battle_result_view\"",
         "opened ui/center_city/center_city_view", "scene battle", "closed ui/center_city/center_city_view",
         "shown \"/Main/ui/mainui/main_ui_view\"", "scene home_new"});
    // The map's slot named the holder; the detail screen the holder and the city.
    const size_t dump = out.find("> screen");
    ASSERT_NE(dump, std::string::npos) << out;
    EXPECT_NE(out.find("text=\"Bo\"", dump), std::string::npos) << out.substr(dump);
    EXPECT_NE(out.find("text=\"Bo.s2\"", dump), std::string::npos) << out.substr(dump);

    const std::string dev = TestSupport::DevServerLog(dir / "data");
    TestSupport::ExpectInOrder(dev, {"centerCity: list of 1 held cities", "centerCity: attack on 102, ret 0",
                                     "centerCity: attack on 102 "});
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
