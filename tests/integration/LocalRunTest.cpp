// The local run: zel-client --local against its own dev server process, and the dev server inside the test's
// process for what needs the server's side in hand (drops, a server that stays down).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/features/DevFeature.h"
#include "devserver/net/FrameServer.h"
#include "engine/ui/UIButton.h"
#include "framework/net/EProtocolId.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/ProtocolProxy.h"
#include "framework/net/SocketThread.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "startup/LoginView.h"
#include "startup/Startup.h"
#include "tests/startup/StartupTestWorld.h"
#include "tests/support/LocalClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;
using StartupTest::StartupWorld;

// --- zel-client --local as a program

using TestSupport::AppDir;
using TestSupport::ClientRun;
using TestSupport::ExpectInOrder;

using TestSupport::RunLocalClient;

struct LocalRun : ::testing::Test {
    fs::path data;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
        ASSERT_TRUE(fs::exists(AppDir() / "zel-devserver")) << "build zel-client and zel-devserver first";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = fs::temp_directory_path() / ("zel-localrun-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(data);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::remove(data.string() + ".script", ec);
    }
};

TEST_F(LocalRun, ReachesTheHomeSceneAndRunsTheScript) {
    ClientRun run = RunLocalClient(data, "state\nviews\nhelp\n");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out,
                  {"dev server: login 127.0.0.1:",
                   "logo: texture/logo/zel",
                   "login view: open",
                   "login server: logged in; servers: Dawn (1), Dusk (2); note: \"Welcome to the local run\"",
                   "server choice: Dawn; pressing Start",
                   "resource check: New version local1: ",
                   " files of ",
                   "resources: version local1 in place",
                   "game server: connected, authenticating",
                   "login queue: 1 ahead",
                   "preload: words, scripts and tables loaded",
                   "login data complete",
                   "state: player Ann (id 1001), level 12, exp 340, vip 1",
                   "heroes 3; scene start",
                   "home scene: home_new",
                   "> state",
                   "heroes 3; scene home_new",
                   "> views",
                   "> help",
                   "press PATH"});
    // The download is kept in the data folder: a second run has nothing to fetch.
    ClientRun again = RunLocalClient(data, "state\n");
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.out.find("resource check:"), std::string::npos) << again.out;
    ExpectInOrder(again.out, {"resources: version local1 in place", "home scene: home_new"});
}

TEST_F(LocalRun, AStageThatPassesALevelShowsTheLevelUpView) {
    ClientRun run = RunLocalClient(data, "fight 1010101\nscreen\nstate\n");
    EXPECT_EQ(run.status, 0) << run.out;
    // The stage takes 6 of the 40 stamina; level 13 gives 36 stamina and 11 energy, credited by the server.
    ExpectInOrder(
        run.out,
        {"fight: won", "> screen", "levelup_view/core/lvOld  UILabel  text=\"12\"",
         "levelup_view/core/lvNew  UILabel  text=\"13\"", "levelup_view/core/tiLiOld  UILabel  text=\"34\"",
         "levelup_view/core/tiLiNew  UILabel  text=\"70\"",
         "levelup_view/core/jingLiNew  UILabel  text=\"31\"", "> state", "level 13, exp 80", "stamina 70"});
}

TEST_F(LocalRun, TheBagArrivesAtLoginAndAWonStageAddsItsItem) {
    ClientRun run = RunLocalClient(data, "state\nfight 1010101\nstate\n");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"> state", "gold 5000", "items: 8 stacks", "  item 5001 x3 (Iron Ore)",
                            "  item 125000002 x1 (Pick-one Chest)", "fight: won", "> state",
                            "  item 5001 x4 (Iron Ore)"});
}

// An account without stamina: the fight opens the buy prompt; the bought item is used from the prompt and
// the fight goes ahead, paid from the stamina it gave.
TEST_F(LocalRun, WithoutStaminaTheFightOffersToBuySomeAndGoesAheadAfterwards) {
    const std::string prompt = "/Main/ui/alert/buy_game_res_tips_view/core/";
    ClientRun run = RunLocalClient(data,
                                   "fight 1010101\nviews\npress " + prompt +
                                       "spriteBuy\nuntil 60 item 121000060 x1\nwait 1\n"
                                       "press /Main/ui/get_award/get_award_view/core/confirmBtn\nstate\n"
                                       "press " +
                                       prompt + "btnUse\nuntil 60 stamina 60\nstate\nfight 1010101\nstate\n",
                                   "--user tired");
    EXPECT_EQ(run.status, 1) << run.out;  // the refused fight is a failed command
    ExpectInOrder(
        run.out,
        {"gold 3000, diamonds 500, stamina 0", "> fight 1010101", "refused before sending", "> views",
         "ui/alert/buy_game_res_tips_view", "> press", "pressed " + prompt + "spriteBuy", "> state",
         "gold 2800", "stamina 0", "item 121000060 x1 (Steamed Bun)", "pressed " + prompt + "btnUse",
         "> state", "stamina 60", "> fight 1010101", "fight: won", "> state", "level 13", "stamina 90"});
}

// The tutorial's first battle comes before the creation: its stories are read and its combination lesson is
// answered first; then the main screen's state.
std::string FirstBattleThenState() {
    const std::string o = "/Main/ui/newhand/newhand_view/core/";
    const std::string story = "/Main/ui/story/story_view";
    std::string script = "until 90 " + o + "item_1(Clone)\n";
    for (const char* text : {"gathering his fury", "Hold the line", "too strong", "strike together"})
        script += "until 150 " + story + "/core/labelContent " + text + "\npress " + story + "/screen\n";
    return script + "until 10 " + o + "lineListComboSkillCan(Clone)\ndrag " + o + "item_0(Clone) 900 0\n" +
           "until 120 /Main/ui/mainui/main_ui_view\nstate\n";
}

TEST_F(LocalRun, ANewAccountCreatesItsCharacter) {
    ClientRun run = RunLocalClient(data, FirstBattleThenState(), "--user newcomer-1 --name Bertha");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"character creation: creating Bertha", "login data complete",
                            "state: player Bertha (id 1003), level 1", "heroes 2",
                            // the created character leads with its gender's main hero, named after it
                            "formation: 101 (Bertha); support:", "home scene: home_new"});
}

// A character created female leads with the female main hero.
TEST_F(LocalRun, AFemaleCharacterLeadsWithTheFemaleMainHero) {
    ClientRun run =
        RunLocalClient(data, FirstBattleThenState(), "--user newcomer-f --name Bertha --gender female");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"character creation: creating Bertha", "login data complete",
                            "state: player Bertha", "formation: 105 (Bertha); support:"});
}

// Started from another folder without --devserver-data, the client still finds the shipped accounts beside
// its own executable, so the everyday account plays as itself and not as a new one.
TEST_F(LocalRun, StartedFromAnotherFolderItPlaysTheShippedAccounts) {
    fs::create_directories(data);
    std::ofstream(data / "none.txt") << "state\n";
    const std::string command = "cd " + data.string() + " && " + (AppDir() / "zel-client").string() +
                                " --local --content " + ZEL_SOURCE_DIR + "/content --data " +
                                (data / "data").string() + " --script none.txt";
    const ClientRun run =
        TestSupport::RunCommandWithDeadline(command, TestSupport::LocalClientDeadlineSeconds);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"state: player Ann (id 1001), level 12", "home scene: home_new"});
    EXPECT_EQ(run.out.find("character creation"), std::string::npos) << run.out;
}

// A build made outside the source tree (here the two programs linked into a folder of their own), started
// in an empty folder with neither --data, --content nor --devserver-data: it finds the project it was built
// from, reaches home, and writes its device data into a new folder under the temporary folder, none where it
// started.
TEST_F(LocalRun, ABuildOutsideTheProjectStartedAnywhereFindsItsDataAndWritesNothingWhereItStarts) {
    const fs::path app = data / "build" / "app", start = data / "start", temp = data / "temp";
    for (const fs::path& dir : {app, start, temp}) fs::create_directories(dir);
    for (const char* program : {"zel-client", "zel-devserver"}) {
        std::error_code ec;
        fs::create_hard_link(AppDir() / program, app / program, ec);
        if (ec)
            fs::copy_file(AppDir() / program, app / program);
    }
    std::ofstream(data / "script.txt") << "state\n";
    const std::string command = "cd " + start.string() + " && TMPDIR=" + temp.string() + " " +
                                (app / "zel-client").string() + " --local --script " +
                                (data / "script.txt").string();
    const ClientRun run =
        TestSupport::RunCommandWithDeadline(command, TestSupport::LocalClientDeadlineSeconds);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"data: " + (temp / "zel-client-").string(), "dev server: login 127.0.0.1:",
                            "home scene: home_new", "> state", "state: player Ann (id 1001)"});
    EXPECT_TRUE(fs::is_empty(start)) << fs::directory_iterator(start)->path();
    std::vector<fs::path> made;
    for (const auto& entry : fs::directory_iterator(temp)) made.push_back(entry.path());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(fs::exists(made[0] / "zel-client.log"));
    EXPECT_TRUE(fs::exists(made[0] / "prefs.db"));
}

// A dev server data file that cannot be read stops the run with its name instead of starting a server with
// no accounts.
TEST_F(LocalRun, ADevServerDataFileThatCannotBeReadStopsTheRunNamingIt) {
    const std::string missing = (data / "no-such-data.json").string();
    const ClientRun run = RunLocalClient(data, "state\n", "", missing);
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("the dev server data " + missing + " cannot be read"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("dev server: login"), std::string::npos) << run.out;
}

// Accepting the restart dialog reloads the game and frees the start-up under the report that accepted it; the
// client must go round that loop again and again (the sanitizer build sees any read of what was freed).
TEST_F(LocalRun, AnUnreachableResourceServerRestartsTheStartUpAgainAndAgain) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t open = json.find('{');
    ASSERT_NE(open, std::string::npos);
    json.insert(open + 1, "\"resBaseUrl\": \"http://127.0.0.1:1/res/\", ");
    const std::string unreachable = data.string() + ".devserver.json";
    std::ofstream(unreachable) << json;
    ClientRun run = RunLocalClient(data, "state\n", "", unreachable, 20);
    fs::remove(unreachable);
    EXPECT_EQ(run.status, 1) << run.out;
    size_t restarts = 0;
    for (size_t at = run.out.find("restart: the start-up runs again"); at != std::string::npos;
         at = run.out.find("restart: the start-up runs again", at + 1))
        ++restarts;
    EXPECT_GE(restarts, 3u) << run.out;
    EXPECT_NE(run.out.find("start-up did not reach the home scene within 20 s"), std::string::npos)
        << run.out;
    // It lived on to run the script and stop by itself; a sanitizer build would have reported any fault here.
    ExpectInOrder(run.out, {"> state", "state: no player yet"});
    EXPECT_EQ(run.out.find("AddressSanitizer"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("runtime error:"), std::string::npos) << run.out;
}

// A server row in a state newer than this client is listed in the plain state; the login goes on.
TEST_F(LocalRun, AServerStatusTheClientHasNoNameForIsListedPlainAndTheLoginGoesOn) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string dusk = R"("name": "Dusk", "canLogin": true, "status": 0)";
    const size_t at = json.find(dusk);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, dusk.size(), R"("name": "Dusk", "canLogin": true, "status": 4)");
    const std::string newer = data.string() + ".devserver.json";
    std::ofstream(newer) << json;
    ClientRun run = RunLocalClient(data, "state\n", "", newer);
    fs::remove(newer);
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"login server: logged in; servers: Dawn (1), Dusk (2)", "home scene: home_new",
                            "state: player Ann (id 1001)"});
    EXPECT_EQ(run.out.find("connection was lost"), std::string::npos) << run.out;
    std::ifstream logFile(data / "zel-client.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("server list: statuses this client does not know (server:status 2:4) shown as normal"),
              std::string::npos)
        << log;
}

TEST_F(LocalRun, AFailingCommandFailsTheScript) {
    ClientRun run =
        RunLocalClient(data,
                       "press /Main/no/such/button\nbogus\nwait 61\nwait 1s\nuntil 301 x\nuntil 1\n"
                       "until 0.5 no such text anywhere\nuntil 0.5 /Main/no/such\nuntil 0.5 /Main/ui no such "
                       "label text\nuntil 5 diamonds 500\nstate\n");
    EXPECT_EQ(run.status, 1) << run.out;
    ExpectInOrder(run.out,
                  {"home scene: home_new", "error: no object at /Main/no/such/button",
                   "error: unknown command bogus", "error: wait needs SECONDS from 0 to 60, got \"61\"",
                   "error: wait needs SECONDS from 0 to 60, got \"1s\"",
                   "error: until needs SECONDS from 0 to 300 and a TEXT, got \"until 301 x\"",
                   "error: until needs SECONDS from 0 to 300 and a TEXT, got \"until 1\"",
                   "error: \"no such text anywhere\" not on the screen or in the state within 0.5 s",
                   "error: nothing active at /Main/no/such within 0.5 s",
                   "error: /Main/ui did not show \"no such label text\" within 0.5 s",
                   "> until 5 diamonds 500", "shown \"diamonds 500\"", "> state"});
}

// The recharge offer of the data file, bought as a player would: the main screen's button opens the offers,
// the row's buy button pays through the platform, which is this process reporting to its dev server; the
// server's notice brings the reward pop-up, the diamonds and the items, and the row's count goes down.
TEST_F(LocalRun, APaidOfferBringsItsRewardsAndTheNewDiamonds) {
    const std::string row =
        "/Main/ui/charge_activity/charge_activity_view/core/scrollView/grid/template(Clone)/";
    // The pop-up's two rows share their name; the console's tree numbers them.
    const std::string award = "/Main/ui/get_award/get_award_view/core/scrollView/grid/template(Clone)#";
    const std::string icon = "/commonItemNode/spriteIconRoot/game_res_big_view/";
    ClientRun run =
        RunLocalClient(data,
                       "wait 1\nstate\npress /Main/ui/mainui/main_ui_view/topLeftBtnListGrid/btnSecret\n"
                       "wait 1\nscreen\npress " +
                           row + "btnBuy\nuntil 60 GetAwardView  active\nwait 0.5\nviews\nscreen\nstate\n");
    EXPECT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out, {"home scene: home_new",
                            "> state",
                            "diamonds 500",
                            "  item 5001 x3 (Iron Ore)",
                            "pressed /Main/ui/mainui/main_ui_view/topLeftBtnListGrid/btnSecret",
                            "> screen",
                            row + "price  UILabel  text=\"6.50 yuan\"",
                            row + "left  UILabel  text=\"2 left\"",
                            row + "time  UILabel  text=\"01h59m",
                            "platform: payment reported to the dev server (pay 1001 3501)",
                            "pressed " + row + "btnBuy",
                            "> views",
                            "ui/charge_activity/charge_activity_view",
                            "ui/get_award/get_award_view",
                            "> screen",
                            row + "left  UILabel  text=\"1 left\"",
                            "/Main/ui/get_award/get_award_view  UIPanel,GetAwardView  active",
                            award + "1" + icon + "count  UILabel  text=\"100\"",
                            award + "1" + icon + "name  UILabel  text=\"Diamonds\"",
                            award + "2" + icon + "count  UILabel  text=\"5\"",
                            award + "2" + icon + "name  UILabel  text=\"Iron Ore\"",
                            "> state",
                            "diamonds 600",
                            "  item 5001 x8 (Iron Ore)"});
    // The dev server's own account of it.
    const std::string server = TestSupport::DevServerLog(data);
    EXPECT_NE(
        server.find("recharge: payment for goods 3501 of account 1001 credited: 100 diamonds, bought 1"),
        std::string::npos)
        << server;
}

// The end of the login data never comes while heartbeats do: the start-up stops at the connection-lost
// dialog within the reply's bound, and the script's fights return at once instead of waiting out their own.
TEST_F(LocalRun, ALostEndOfTheLoginDataStopsTheStartUpAndTheFightsThatFollow) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(TestSupport::ShippedDevServerData()));
    json["dropFrames"] = {200018};
    json["heartbeatSeconds"] = 1;
    const std::string lossy = data.string() + ".devserver.json";
    std::ofstream(lossy) << json.dump();
    const auto start = std::chrono::steady_clock::now();
    ClientRun run = RunLocalClient(data, "fight 1010101\nfight 1010101\n", "", lossy, 120);
    const auto took = std::chrono::steady_clock::now() - start;
    fs::remove(lossy);
    EXPECT_EQ(run.status, 1) << run.out;
    ExpectInOrder(run.out, {"game server: connected, authenticating", "dialog: The connection was lost",
                            "start-up stopped after", "the connection was given up", "> fight 1010101",
                            "error: the connection to the game server is lost", "> fight 1010101",
                            "error: the connection to the game server is lost"});
    // 15 s of the reply's bound after a start-up of a few seconds, far from the start-up's own 120 s.
    EXPECT_LT(took, std::chrono::seconds(60)) << run.out;
    EXPECT_NE(TestSupport::DevServerLog(data).find("game server: frame 200018 not sent"), std::string::npos);
}

// --- the dev server in this process, the client on a stepped clock

struct LocalServer : ::testing::Test {
    StartupWorld world;
    std::unique_ptr<Zel::DevServer::DevServer> server;

    void SetUp() override {
        StartServer([](Zel::DevServer::DevServerData& data) { data.accounts["user-1"].level = 7; });
        Engine::SceneManager::Register(1, Zel::Game::GameController::HOME_SCENE, [] {});
    }
    // (Re)starts the dev server on the fixture content, with Ann as user-1 and no heartbeats, and whatever
    // `adjust` changes in its data; the client's channel then names it.
    void StartServer(const std::function<void(Zel::DevServer::DevServerData&)>& adjust) {
        server.reset();
        Zel::DevServer::DevServer::Options options;
        options.contentDir = StartupTest::FixturePath();
        options.data.heartbeatSeconds = 0;
        options.data.resVersion = "t1";
        options.data.accounts["user-1"].name = "Ann";
        adjust(options.data);
        server = std::make_unique<Zel::DevServer::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        world.Channel(7, server->LoginPort());
    }
    // Lets a scene load under way finish: tearing the engine down with one pending reads freed memory.
    void TearDown() override { world.Step(1.0 / 30, 5); }

    size_t GameFrames(uint32_t id) const {
        size_t n = 0;
        for (const auto& f : server->game().Frames()) n += f.id == id;
        return n;
    }

    // The player logs in and presses Start; `update`: the first start downloads the version (its dialog is
    // accepted), later ones find it in place.
    void PressStart(bool update) {
        world.Edition(7);
        world.SdkLogin("user-1");
        ASSERT_TRUE(world.StepUntil([] {
            auto* view = Zel::Login::LoginView::Get();
            return view && view->StartEnabled();
        }));
        Zel::Login::LoginView::Get()
            ->gameObject()
            ->Find("core/btnStart")
            ->GetComponent<Engine::UIButton>()
            ->onClick.Invoke();
        if (update) {
            ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }));
            StartupWorld::Dialog()->Confirm();
        }
    }
    void ToTheHomeScene(bool update = true) {
        PressStart(update);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(world.StepUntil([] {
            auto* game = Zel::Game::GameController::Instance();
            return game && game->IsLoginComplete() &&
                   Engine::SceneManager::activeSceneName() == Zel::Game::GameController::HOME_SCENE;
        }));
        EXPECT_EQ(Zel::Game::GameProxy::Instance()->playerInfo()->playerName, "Ann");
    }
};

TEST_F(LocalServer, AConnectionThatGoesDownIsReestablished) {
    ToTheHomeScene();
    ASSERT_EQ(GameFrames(100018), 1u);
    int resumed = 0;
    auto* proxy = Zel::Net::ProtocolProxy::Instance();
    proxy->reConnectedComplete.Add(this, [&] { ++resumed; });
    proxy->SocketGame()->Destroy(false);  // down, not closed by the server
    world.Step(2.0);
    ASSERT_TRUE(world.StepUntil([&] { return resumed == 1; }));
    EXPECT_EQ(GameFrames(100015), 2u);
    EXPECT_EQ(GameFrames(100018), 2u);  // the login data again, for the same account
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->playerInfo()->playerName, "Ann");
    EXPECT_EQ(StartupWorld::Dialog(), nullptr);
    proxy->reConnectedComplete.Remove(this);
}

// A heartbeat whose command id the client has no name for can't be decoded; the connection goes down and the
// status check connects and logs in again, with no dialog.
TEST_F(LocalServer, AHeartbeatThatCannotBeDecodedIsFollowedByANewLogin) {
    ToTheHomeScene();
    ASSERT_EQ(GameFrames(100018), 1u);
    int resumed = 0;
    auto* proxy = Zel::Net::ProtocolProxy::Instance();
    proxy->reConnectedComplete.Add(this, [&] { ++resumed; });
    ASSERT_TRUE(server->game().SendFrame(Zel::Protocol::LOBBY2CLIENT_HEART_NTF, std::string("\x08\x01", 2)));
    ASSERT_TRUE(world.StepUntil([&] { return resumed == 1; }, 0.1));
    EXPECT_EQ(GameFrames(100015), 2u);
    EXPECT_EQ(GameFrames(100018), 2u);  // the login data again, for the same account
    EXPECT_EQ(Zel::Game::GameProxy::Instance()->playerInfo()->playerName, "Ann");
    EXPECT_EQ(StartupWorld::Dialog(), nullptr);
    proxy->reConnectedComplete.Remove(this);
}

TEST_F(LocalServer, AServerThatStaysDownEndsInTheRestartDialogAfterTenTries) {
    ToTheHomeScene();
    const int before = world.scenesBuilt;
    auto* proxy = Zel::Net::ProtocolProxy::Instance();
    proxy->SocketGame()->Destroy(false);  // down, not closed by the server
    server->RefuseGameConnects();
    // One try every 2 s; the eleventh check gives up.
    for (int i = 0; i < Zel::Net::ProtocolProxy::MAX_RECONNECT; ++i) {
        world.Step(2.0);
        EXPECT_EQ(StartupWorld::Dialog(), nullptr) << "after " << i + 1 << " tries";
        world.StepUntil([] { return false; }, 0.0, std::chrono::milliseconds(20));
    }
    EXPECT_EQ(proxy->ReConnCount(), Zel::Net::ProtocolProxy::MAX_RECONNECT);
    world.Step(2.0);
    ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }, 0.0));
    EXPECT_EQ(StartupWorld::Dialog()->content, StartupWorld::Word(10040050));
    StartupWorld::Dialog()->Confirm();
    ASSERT_TRUE(world.StepUntil([&] { return world.scenesBuilt == before + 1; }));
}

// The users the data names get the tutorial variant's settings with the update, as a version of their own;
// anyone else keeps the plain content.
struct VariantServer : LocalServer {
    void Restart(const char* listed) {
        StartServer([listed](Zel::DevServer::DevServerData& data) { data.tutorialVariantUsers = {listed}; });
    }
};

TEST_F(VariantServer, AUserTheDataNamesGetsTheTutorialVariantWithTheUpdate) {
    Restart("user-1");
    ToTheHomeScene();
    EXPECT_EQ(Zel::Game::GameData::GetGameData().tutorialMode, 1);
}

TEST_F(VariantServer, AnotherUserKeepsThePlainSettings) {
    Restart("someone-else");
    ToTheHomeScene();
    EXPECT_EQ(Zel::Game::GameData::GetGameData().tutorialMode, 0);
}

// A server that loses one answer but goes on sending its other frames (a heartbeat every second): the wait
// for that answer is not kept alive by them and ends in the connection-lost dialog within its bound.
struct LossyServer : LocalServer {
    // Heartbeats are sent by the test, one per stepped second.
    void Restart(uint32_t queue, uint32_t dropped) {
        StartServer([=](Zel::DevServer::DevServerData& data) {
            data.queue = queue;
            data.dropFrames = {dropped};
        });
    }
};

TEST_F(LossyServer, AnAnswerThatNeverComesEndsInTheDialogWhileOtherFramesKeepComing) {
    struct Case {
        const char* awaited;
        uint32_t queue;
        uint32_t dropped;
        uint32_t request;  // the request whose answer (or whose login data's end) is lost
    };
    const Case cases[] = {
        {"the login queue poll", 1, Zel::Protocol::LOBBY2CLIENT_AUTH_QUEUE_RET,
         Zel::Protocol::CLIENT2LOBBY_AUTH_QUEUE_REQ},
        {"the end of the login data", 0, Zel::Protocol::LOBBY2CLIENT_LOGINDATACOMPLETE_NTF,
         Zel::Protocol::CLIENT2LOBBY_AUTH_TOEKN2_REQ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awaited);
        Restart(c.queue, c.dropped);
        ZelTest::LogCapture log;
        // The first start downloads the version; the restart after the first case finds it in place.
        PressStart(&c == &cases[0]);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(
            world.StepUntil([&] { return GameFrames(c.request) == 1; }, 0.05, std::chrono::seconds(20)));
        auto* proxy = Zel::Net::ProtocolProxy::Instance();
        ASSERT_TRUE(world.StepUntil([&] { return proxy->IsCoroutineRunning("ReplyWatch"); }));
        int seconds = 0;
        Zel::Protocol::LOBBY2CLIENTHeartNtf beat;
        for (; seconds < 30 && StartupWorld::Dialog() == nullptr; ++seconds) {
            beat.set_beattime(static_cast<uint32_t>(seconds + 1));
            const uint64_t before = proxy->SocketGame()->BytesReceived();
            ASSERT_TRUE(server->game().SendRaw(
                Zel::DevServer::GameFrame(Zel::Protocol::LOBBY2CLIENT_HEART_NTF, beat)));
            ASSERT_TRUE(world.StepUntil([&] { return proxy->SocketGame()->BytesReceived() > before; }, 0.0));
            world.Step(1.0);
        }
        ASSERT_NE(StartupWorld::Dialog(), nullptr);
        EXPECT_EQ(StartupWorld::Dialog()->content, StartupWorld::Word(10040050));
        // The bound is 15 s; the heartbeats did not stretch it.
        EXPECT_GE(seconds, 14);
        EXPECT_LE(seconds, 20);
        EXPECT_TRUE(log.Contains(std::string("no answer to ") + c.awaited + " after"));
        EXPECT_TRUE(log.Contains("only whole frames of other kinds"));
        const int scenes = world.scenesBuilt;
        StartupWorld::Dialog()->Confirm();
        ASSERT_TRUE(world.StepUntil([&] { return world.scenesBuilt == scenes + 1; }));
        world.Step();
    }
}

TEST_F(LocalServer, AConnectionClosedByTheServerRestartsAndLogsInAgain) {
    ToTheHomeScene();
    const int before = world.scenesBuilt;
    server->DropGame(false);
    ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }, 2.0));
    EXPECT_EQ(StartupWorld::Dialog()->content, StartupWorld::Word(10040050));
    StartupWorld::Dialog()->Confirm();
    ASSERT_TRUE(world.StepUntil([&] { return world.scenesBuilt == before + 1; }));
    world.Step();
    ToTheHomeScene(false);
    EXPECT_EQ(GameFrames(100018), 2u);
}

}  // namespace

namespace {

TEST(DevServerData, ReadsTheAnswersAndRefusesMalformedOnes) {
    using Zel::DevServer::DevServerData;
    const DevServerData d = DevServerData::FromJson(nlohmann::json::parse(
        R"({"servers":[{"id":3,"name":"Dawn"}],"queue":2,"accounts":{"u":{"name":"Ann","level":5}},
            "newCharacter":{"level":2},"slowLink":{"bytesPerSecond":3000,"silentAfter":100000},
            "charInfoPadding":210000,"dropFrames":[100026,200018]})"));
    ASSERT_EQ(d.servers.size(), 1u);
    EXPECT_EQ(d.dropFrames, (std::vector<uint32_t>{100026, 200018}));
    EXPECT_EQ(d.slowLink.bytesPerSecond, 3000u);
    EXPECT_EQ(d.slowLink.silentAfter, 100000u);
    EXPECT_EQ(d.charInfoPadding, 210000u);
    EXPECT_EQ(d.servers[0].id, 3);
    EXPECT_EQ(d.queue, 2u);
    EXPECT_EQ(d.accounts.at("u").level, 5u);
    EXPECT_EQ(d.newCharacter.level, 2u);
    const char* bad[] = {
        R"([1,2])",                            // not an object
        R"({"servers":[]})",                   // no server to choose
        R"({"servers":[{"id":"x"}]})",         // wrong type
        R"({"queue":-1})",                     // out of range
        R"({"resVersion":"../up"})",           // a path, not a version
        R"({"tutorialVariantUsers":"new2"})",  // one name, not a list
        R"({"slowLink":3000})",                // a rate, not a link
        R"({"slowLink":{"silentAfter":-1}})",  // out of range
        R"({"charInfoPadding":"big"})",        // wrong type
        R"({"dropFrames":200018})",            // one id, not a list
    };
    for (const char* text : bad)
        EXPECT_THROW(DevServerData::FromJson(nlohmann::json::parse(text)), std::runtime_error) << text;
}

// The id a user's platform login and server choice give it: read from the server's own line of the choice.
uint32_t AccountIdOfLogin(Zel::DevServer::DevServer& server, const std::string& uid) {
    using Zel::DevServer::FrameServer;
    using Zel::Net::EProtocolId;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.LoginPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    Zel::Net::MBinaryWriter login, choice;
    login.WriteStringC("device");
    login.WriteStringC(uid);
    choice.WriteUInt16(1);
    const std::string bytes =
        FrameServer::EncodeFrame(FrameServer::Framing::Login,
                                 static_cast<uint32_t>(EProtocolId::PLATFORM_LOGIN_REQ), login.ToArray()) +
        FrameServer::EncodeFrame(FrameServer::Framing::Login,
                                 static_cast<uint32_t>(EProtocolId::SERVER_CHOOSE_REQ), choice.ToArray());
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    uint32_t id = 0;
    const std::string mark = "chosen, account ";
    for (int tries = 0; tries < 200 && id == 0; ++tries) {
        for (const std::string& event : server.TakeEvents())
            if (const size_t at = event.find(mark); at != std::string::npos)
                id = static_cast<uint32_t>(std::stoul(event.substr(at + mark.size())));
        if (id == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    return id;
}

// The character ids: a prepared account keeps the id its data names; the others take the lowest free ones in
// the order of their user ids, and an account created in the run the lowest one left, however many accounts
// the data prepares with ids of their own.
TEST(DevServerData, CreatedAccountsKeepTheirIdsWhateverTheDataPrepares) {
    struct Case {
        const char* accounts;
        std::vector<std::pair<std::string, uint32_t>> ids;  // the prepared users' ids, then "new"'s
    };
    const Case cases[] = {
        {R"({"ann": {}, "bob": {}})", {{"ann", 1001}, {"bob", 1002}, {"new", 1003}}},
        {R"({"ann": {"id": 1001}, "bob": {"id": 1002}})", {{"ann", 1001}, {"bob", 1002}, {"new", 1003}}},
        {R"({"ann": {"id": 1001}, "bob": {"id": 1002}, "cat": {"id": 1901}, "dan": {"id": 1902}})",
         {{"ann", 1001}, {"bob", 1002}, {"cat", 1901}, {"dan", 1902}, {"new", 1003}}},
        // Unnamed ones go round the named ones.
        {R"({"ann": {}, "bob": {"id": 1001}, "cat": {"id": 1003}})",
         {{"ann", 1002}, {"bob", 1001}, {"cat", 1003}, {"new", 1004}}},
    };
    for (const Case& c : cases) {
        Zel::DevServer::DevServer::Options options;
        options.data = Zel::DevServer::DevServerData::FromJson(
            nlohmann::json::parse(std::string(R"({"heartbeatSeconds": 0, "accounts": )") + c.accounts + "}"));
        Zel::DevServer::DevServer server(std::move(options));
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        for (const auto& [uid, id] : c.ids)
            EXPECT_EQ(AccountIdOfLogin(server, uid), id) << c.accounts << " " << uid;
        server.Stop();
    }
    for (const char* bad : {R"({"accounts": {"ann": {"id": 1001}, "bob": {"id": 1001}}})",
                            R"({"accounts": {"ann": {"id": 0}}})", R"({"accounts": {"ann": {"id": "x"}}})"})
        EXPECT_THROW(Zel::DevServer::DevServerData::FromJson(nlohmann::json::parse(bad)), std::runtime_error)
            << bad;
}

// A pinned clock start: the server's clock runs on from it while the server runs, and from the real clock
// again once it stops; a start that is no Unix time is refused.
TEST(DevServerData, AClockStartPinsTheServersClockWhileItRuns) {
    using Zel::DevServer::DevServerData;
    using Zel::DevServer::NowSeconds;
    EXPECT_FALSE(DevServerData::FromJson(nlohmann::json::parse(R"({})")).clockStart);
    for (const char* text : {R"({"clockStart": -1})", R"({"clockStart": "monday"})", R"({"clockStart": 1.5})",
                             R"({"clockStart": 4294967296})"})
        EXPECT_THROW(DevServerData::FromJson(nlohmann::json::parse(text)), std::runtime_error) << text;
    constexpr int64_t Wednesday = 1'799'236'800;  // 2027-01-06 12:00 UTC
    Zel::DevServer::DevServer::Options options;
    options.data = DevServerData::FromJson(nlohmann::json::parse(R"({"clockStart": 1799236800})"));
    options.data.heartbeatSeconds = 0;
    ASSERT_EQ(options.data.clockStart, Wednesday);
    const int64_t real = NowSeconds();
    {
        Zel::DevServer::DevServer server(options);
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        EXPECT_GE(NowSeconds(), Wednesday);
        EXPECT_LE(NowSeconds(), Wednesday + 5);
    }
    EXPECT_GE(NowSeconds(), real);
    EXPECT_LE(NowSeconds(), real + 5) << "the real clock once the server stopped";
}

}  // namespace
