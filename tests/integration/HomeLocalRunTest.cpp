// The local run after login: the main screen over the new home, as the console prints it, and the nearby
// players the dev server sends for the home town.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/features/HomePlayers.h"
#include "devserver/net/FrameServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::AppDir;

std::string RunClient(const fs::path& data, const std::string& script, int& status) {
    TestSupport::ClientRun run = TestSupport::RunLocalClient(data, script);
    status = run.status;
    return run.out;
}

// The console's line for a widget of the main screen.
std::string LineOf(const std::string& out, const std::string& path) {
    const std::string prefix = "/Main/ui/mainui/main_ui_view/" + path + "  ";
    const size_t at = out.find(prefix);
    if (at == std::string::npos)
        return {};
    return out.substr(at, out.find('\n', at) - at);
}

TEST(HomeLocalRun, TheMainScreenOpensAfterLoginWithTheButtonsOfThePlayersLevel) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-home-localrun-" + std::to_string(getpid()));
    fs::remove_all(data);
    int status = -1;
    const std::string out = RunClient(data, "screen\nviews\n", status);
    EXPECT_EQ(status, 0) << out;
    const size_t home = out.find("home scene: home_new");
    ASSERT_NE(home, std::string::npos) << out;
    ASSERT_NE(out.find("> screen", home), std::string::npos) << out;
    ASSERT_NE(out.find("/Main/ui/mainui/main_ui_view  UIPanel,MainUIView,AideEntry  active"),
              std::string::npos)
        << out;
    // The account of the data file is at level 12: heroes and tasks open at 1, the guild at 18.
    struct Case {
        const char* path;
        bool shown;
    };
    for (const Case& c : {Case{"bottomBar/btnHero", true}, Case{"bottomBar/btnTask", true},
                          Case{"bottomBar/btnArmyGroup", false}, Case{"tableTopRight/btnCharge", true}}) {
        const std::string line = LineOf(out, c.path);
        ASSERT_FALSE(line.empty()) << c.path << "\n" << out;
        EXPECT_NE(line.find(c.shown ? "  active" : "  inactive"), std::string::npos) << line;
    }
    // The gold of the account in the data file, from the login bundle.
    EXPECT_NE(LineOf(out, "resources/goldLabel").find("text=\"5000\""), std::string::npos) << out;
    EXPECT_NE(out.find("> views\nui/mainui/main_ui_view"), std::string::npos) << out;
    // The home asked for the nearby players and the dev server sent the three of its data file.
    const std::string dev = TestSupport::DevServerLog(data);
    EXPECT_NE(dev.find("home: 3 nearby players sent"), std::string::npos) << dev;
    std::error_code ec;
    fs::remove_all(data, ec);
}

// The line of the first widget at or after `from` whose path ends in `suffix`.
std::string WidgetLineAfter(const std::string& out, const std::string& suffix, size_t from) {
    const size_t at = out.find(suffix + "  ", from);
    if (at == std::string::npos)
        return {};
    const size_t start = out.rfind('\n', at);
    return out.substr(start == std::string::npos ? 0 : start + 1, out.find('\n', at) - start - 1);
}

// The campaign answers its own red dot: three stars on the first stage earn the chapter's first chest, and
// the main screen shown again after the fight lights the campaign button's dot.
TEST(HomeLocalRun, WinningTheChaptersFirstChestLightsTheCampaignDot) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-home-dots-" + std::to_string(getpid()));
    fs::remove_all(data);
    int status = -1;
    const std::string out = RunClient(data, "screen\nfight 1010101\nscreen\n", status);
    EXPECT_EQ(status, 0) << out;
    const std::string dot = "/btnMainCopy/norCopyReminder";
    const size_t before = out.find("> screen");
    const size_t fight = out.find("> fight 1010101");
    ASSERT_NE(before, std::string::npos) << out;
    ASSERT_NE(fight, std::string::npos) << out;
    ASSERT_NE(out.find("after: stage 1010101: stars 3", fight), std::string::npos) << out;
    const size_t after = out.find("> screen", fight);
    ASSERT_NE(after, std::string::npos) << out;
    const std::string off = WidgetLineAfter(out, dot, before);
    const std::string on = WidgetLineAfter(out, dot, after);
    ASSERT_FALSE(off.empty()) << out;
    ASSERT_FALSE(on.empty()) << out;
    EXPECT_LT(out.find(off, before), fight) << "the first screen shows the dot";
    EXPECT_NE(off.find("  inactive"), std::string::npos) << off;
    EXPECT_NE(on.find("  active"), std::string::npos) << on;
    EXPECT_EQ(on.find("  inactive"), std::string::npos) << on;
    std::error_code ec;
    fs::remove_all(data, ec);
}

// --- the dev server's side

TEST(HomeDevServer, ReadsTheNearbyPlayersAndRefusesMalformedOnes) {
    using Zel::DevServer::HomePlayersFeature;
    struct Bad {
        const char* json;
        const char* why;
    };
    for (const Bad& b :
         {Bad{R"({"home": []})", "not an object"}, Bad{R"({"home": {"nearbyPlayers": {}}})", "not a list"},
          Bad{R"({"home": {"nearbyPlayers": [{"name": "x"}]}})", "charId"},
          Bad{R"({"home": {"nearbyPlayers": [{"charId": -5}]}})", "charId"},
          Bad{R"({"home": {"nearbyPlayers": [{"charId": 5, "level": "high"}]}})", "bad field"}}) {
        HomePlayersFeature feature;
        try {
            feature.Configure(nlohmann::json::parse(b.json));
            ADD_FAILURE() << "accepted " << b.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(b.why), std::string::npos) << e.what();
        }
    }
    HomePlayersFeature none;
    none.Configure(nlohmann::json::parse(R"({"servers": []})"));
    EXPECT_TRUE(none.Players().empty());
}

TEST(HomeDevServer, AnswersWithAtMostTheCountAskedForAndNeverTheAskerHimself) {
    namespace P = Zel::Protocol;
    Zel::DevServer::HomePlayersFeature feature;
    feature.Configure(nlohmann::json::parse(
        R"({"home": {"nearbyPlayers": [{"charId": 1001}, {"charId": 2001, "name": "Bea"}, {"charId": 2002}, {"charId": 2003}]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1001;
    P::CLIENT2LOBBY_GetNearbyPlayers_Req req;
    req.set_count(2);
    std::string body;
    ASSERT_TRUE(P::Encode(req, &body));
    std::vector<std::string> replies;
    ASSERT_TRUE(feature.OnRequest(account, {P::CLIENT2LOBBY_GETNEARBYPLAYERS_REQ, body},
                                  [&](std::string bytes) { replies.push_back(std::move(bytes)); }));
    ASSERT_EQ(replies.size(), 1u);
    // The body follows the game framing's header, as long as the header of an empty frame.
    using Zel::DevServer::FrameServer;
    const std::string empty =
        FrameServer::EncodeFrame(FrameServer::Framing::Game, P::LOBBY2CLIENT_GETNEARBYPLAYERS_RET, "");
    const std::string& frame = replies[0];
    ASSERT_GT(frame.size(), empty.size());
    P::LOBBY2CLIENT_GetNearbyPlayers_Ret ret;
    ASSERT_TRUE(P::Decode(&ret, frame.data() + empty.size(), frame.size() - empty.size()));
    ASSERT_EQ(ret.players_size(), 2);
    EXPECT_EQ(ret.players(0).charid(), 2001u);
    EXPECT_EQ(ret.players(0).name(), "Bea");
    EXPECT_EQ(ret.players(1).charid(), 2002u);
    // Another command is not this feature's.
    EXPECT_FALSE(feature.OnRequest(account, {100005, body}, [](std::string) {}));
}

}  // namespace

namespace {

// A returning player: the returning-player window opens by itself on the first main screen; the stamina and
// energy buttons sell their items for gold; and after ten idle seconds the guide hand points at the main-task
// shortcut.
TEST(HomeLocalRun, AReturningPlayerMeetsTheWindowBuysStaminaAndEnergyAndIdlesIntoTheGuideHand) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string tips = "/Main/ui/alert/buy_game_res_tips_view/core/";
    const std::string script =
        "wait 1\nviews\n"
        "press /Main/ui/regression/regression_view/core/closeBtn\n"
        "press /Main/ui/mainui/main_ui_view/resources/btnTiLi\n"
        "press " +
        tips + "spriteBuy\npress " + tips +
        "closeBtn\n"
        "press /Main/ui/mainui/main_ui_view/resources/btnJingLi\n"
        "press " +
        tips + "spriteBuy\npress " + tips +
        "closeBtn\n"
        "views\nwait 12\nviews\n";
    const TestSupport::LocalRunResult run = TestSupport::RunInOwnFolder(
        "home-back", script, 90, TestSupport::ShippedDevServerData(), "--user back");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("> views\nui/mainui/main_ui_view\nui/regression/regression_view\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("gold 5000 -> 4800; item 121000060 (Steamed Bun) x0 -> x1"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("gold 4800 -> 4500; item 121000070 (Energy Pill) x0 -> x1"), std::string::npos)
        << run.out;
    const size_t idle = run.out.find("> wait 12");
    ASSERT_NE(idle, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui/newhand/newhand_view", idle), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ui/newhand/newhand_view"), run.out.find("ui/newhand/newhand_view", idle))
        << "the hand waits for the idle time";
}

}  // namespace
