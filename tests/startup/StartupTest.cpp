/*
 * Follows the start-up from the logos through the login view, the server's login and character
 * answers and the connection to the game server to the preload of the game's tables and
 * components. Most of the work is spread over frames, so a test sets its inputs, calls Step to let
 * coroutines and timers run, and then reads the views, the dialog or the flags of Startup. Server
 * answers enter through Publish and the Facade. Registries and content roots changed along the way
 * reach beyond a single step, so their order within a test counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/device/BridgeHost.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EssentialTables.h"
#include "game/GameController.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "startup/CreateView.h"
#include "startup/LoginBgView.h"
#include "startup/LoginView.h"
#include "startup/LogoView.h"
#include "startup/Startup.h"
#include "tests/startup/StartupTestWorld.h"

namespace {

using StartupTest::StartupWorld;
using Zel::Login::Startup;

// Stands for one of the game's own components, which the preload adds; it notes whether the config caches
// had been emptied when it woke.
thread_local bool t_cacheEmptied = false;
thread_local int t_woken = 0;
thread_local bool t_cacheEmptiedAtWake = false;
// Awake copies the flag at the moment it runs. Looking at t_cacheEmptied after the preload would
// give true whether the caches were emptied before or after the component was added.
class GhostProxy final : public Engine::Component {
    ZEL_COMPONENT(GhostProxy)
protected:
    void Awake() override {
        ++t_woken;
        t_cacheEmptiedAtWake = t_cacheEmptied;
    }
};

struct Start : ::testing::Test {
    StartupWorld world;

    template <class T>
    static void Publish(const std::string& cmd, std::shared_ptr<T> msg) {
        Observers::Facade::Notifier()->SendNotification(cmd, Observers::NotificationBody(msg));
    }
};

// The frame rate goes through two stages: the fixed StartFrameRate at first, then the 45 of the
// settings once the edition is known. The semicolon separates two logos, and each stays for
// LogoSeconds before the next one or the login view takes its place.
TEST_F(Start, LogosThenTheLoginViewAtTheSettingsFrameRate) {
    EXPECT_EQ(Engine::Time::targetFrameRate(), Startup::StartFrameRate);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    world.Channel(7, 1, "texture/logo/a;texture/logo/b");
    world.Step(1.0);
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Startup::LOGO_VIEW));  // nothing before the edition is known
    world.Edition(7);
    world.Step();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 45);  // TargetFrameRate of config/global
    auto* logo = StartupWorld::UI()->Get<Zel::Login::LogoView>(Startup::LOGO_VIEW);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Texture(), "texture/logo/a");
    world.Step(Startup::LogoSeconds);
    // Looked up again because the view found before the step may have been closed since.
    logo = StartupWorld::UI()->Get<Zel::Login::LogoView>(Startup::LOGO_VIEW);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Texture(), "texture/logo/b");
    // The login view must not exist yet while the second logo is showing.
    EXPECT_EQ(StartupWorld::UI()->Get(Zel::Login::LoginView::PrefabPath), nullptr);
    world.Step(Startup::LogoSeconds);
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Startup::LOGO_VIEW));
    auto* bg = StartupWorld::UI()->Get<Zel::Login::LoginBgView>(Startup::LOGIN_BG_VIEW);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Texture(), "texture/login/bg");
    EXPECT_EQ(Startup::Instance()->MainBGTEX, "texture/login/bg");
    EXPECT_NE(Zel::Login::LoginView::Get(), nullptr);
    // No platform login yet: the bridge is asked for one.
    const auto& calls = Engine::BridgeHost::Get().calls();
    // Guards the call to back(), which is undefined on an empty list.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().args, (std::vector<std::string>{"Default", "Login", ""}));
}

TEST_F(Start, ARefusedGameLoginShowsItsWordAndRestarts) {
    world.Channel(7, 1);
    world.Edition(7);
    world.Step();
    auto refusal = std::make_shared<Zel::Protocol::LOBBY2CLIENT_LoginFailed>();
    refusal->set_error(666);
    Publish(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOGIN_FAILED), refusal);
    auto* dialog = StartupWorld::Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->content, "This account is suspended");
    dialog->Confirm();
    // The restart does not happen inside Confirm, so frames are run before counting. The expected
    // 2 is the first scene and the one rebuilt.
    world.Step();
    world.Step();
    EXPECT_EQ(world.scenesBuilt, 2);
}

TEST_F(Start, TheCharacterAnswersOfTheServer) {
    world.Channel(7, 1);
    world.Edition(7);
    world.Step();
    // This command from the server is what opens the view for creating a character.
    Publish(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHARACTER_CMD),
            std::make_shared<Zel::Protocol::LOBBY2CLIENT_CreateCharCmd>());
    auto* view = StartupWorld::UI()->Get<Zel::Login::CreateView>(Zel::Login::CreateView::PrefabPath);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Create("ab", 1));  // too short: refused here, nothing sent
    // A name refused on the spot must not leave the view waiting, as no answer will come to
    // release it.
    EXPECT_FALSE(view->IsWaiting());

    int created = 0;
    struct Counter {
        int* n;
        bool On(Observers::INotification*) {
            ++*n;
            return true;
        }
    } counter{&created};
    Observers::Facade::Instance()->RegisterObserver(Startup::NEW_HAND_CREATED_PLAYER,
                                                    Observers::NotifyCallback(&counter, &Counter::On));
    // A refused word keeps the view open and announces nothing, so the player can try another
    // name.
    auto dirty = std::make_shared<Zel::Protocol::LOBBY2CLIENT_CreateCharFailed>();
    dirty->set_error(Startup::L2C_DIRTY_WORD);
    Publish(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHAR_FAILED), dirty);
    EXPECT_EQ(StartupWorld::Dialog(), nullptr);  // a flying word, not a dialog
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(StartupWorld::UI()->IsOpening(Zel::Login::CreateView::PrefabPath));

    // Success arrives in the same message type as failure; an error of 0 is what tells them apart.
    // Only then does the view close and the notification go out, once.
    auto ok = std::make_shared<Zel::Protocol::LOBBY2CLIENT_CreateCharFailed>();
    ok->set_error(0);
    ok->set_photo(3);
    Publish(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CREATE_CHAR_FAILED), ok);
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(StartupWorld::UI()->IsOpening(Zel::Login::CreateView::PrefabPath));
    // The observer is found by object and method, so both must be those used to register it. It
    // has to go here because counter is a local object.
    Observers::Facade::Instance()->RemoveObserver(Startup::NEW_HAND_CREATED_PLAYER,
                                                  Observers::NotifyCallback(&counter, &Counter::On));
}

TEST_F(Start, TheGameServerConnectWaitsForBothWordTables) {
    auto* startup = Startup::Instance();
    startup->gameHost = "127.0.0.1";
    startup->gamePort = 1;  // nothing listens: the connect fails at once
    // An empty directory as content root keeps the word tables from loading, which holds the
    // connection back for as long as the test wants.
    const std::filesystem::path empty = world.data / "empty-content";
    std::filesystem::create_directories(empty);
    Engine::Resources::Get().contentRoot(empty.string());
    startup->ConnectGameServer();
    world.Step(1.0, 3);
    EXPECT_EQ(StartupWorld::Dialog(), nullptr);  // still waiting for the word tables
    // With the real content back, one step is enough for the tables to load, the connection to be
    // tried and its failure to be shown.
    Engine::Resources::Get().contentRoot(StartupTest::FixturePath());
    world.Step(1.0);
    auto* dialog = StartupWorld::Dialog();
    ASSERT_NE(dialog, nullptr);  // a connect that fails at once is reported, not waited on for ever
    EXPECT_EQ(dialog->content, StartupWorld::Word(Startup::ConnectFailedWord));
}

// The preload runs twice over the same game object. The second run must find the component already
// there, so it wakes once and is present once.
TEST_F(Start, ThePreloadAddsTheGamesOwnComponentsOnceAfterEmptyingTheCaches) {
    Engine::ComponentRegistry::Register<GhostProxy>();
    t_cacheEmptied = false;
    t_woken = 0;
    // Its address is the key in the registry; static storage keeps that address valid after the
    // test has ended.
    static const int owner = 0;
    Zel::Game::ConfigCacheRegistry::Register(&owner, "config/ghost", [] { t_cacheEmptied = true; });
    auto* game = Zel::Game::GameController::Instance();
    // The ghost is looked for on this controller's object at the end, so the test cannot go on
    // without it.
    ASSERT_NE(game, nullptr);
    for (int run = 0; run < 2; ++run) {
        Startup::Instance()->StartCoroutine(Startup::Instance()->PreLoadGameResCoroutine());
        // Three frames let the coroutine run to its end before the next one is started.
        world.Step(1.0 / 30, 3);
    }
    EXPECT_TRUE(Startup::Instance()->IsPreloaded());
    EXPECT_EQ(t_woken, 1);
    EXPECT_TRUE(t_cacheEmptiedAtWake);
    EXPECT_EQ(game->gameObject()->GetComponents<GhostProxy>().size(), 1u);
}

// A table the game cannot run without stops the start-up with a message instead of running on without it;
// a table that is fine lets the preload finish.
TEST_F(Start, AnEssentialTableThatCannotBeUsedStopsTheStartUpWithAMessage) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // nullopt: the table is missing
        const char* reason;               // empty: the preload finishes
    };
    const Case cases[] = {
        {"missing", std::nullopt, "config/essential is missing"},
        {"without its key column", "Name,Level\nAnn,1\n", "config/essential has no column HeroID"},
        {"without rows", "HeroID,Name\n", "config/essential has no rows"},
        {"fine, one bad row aside", "HeroID,Name\n101,Ann\n102\n", ""},
    };
    // Makes the table essential and names the column it must have; without this the preload would
    // have no reason to stop for it.
    Zel::Game::EssentialTables::Require("config/essential", "HeroID");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text)
            world.overrides->Put("config/essential", *c.text);
        // Created anew for each row, so a message logged by an earlier row cannot satisfy this
        // one.
        StartupTest::LogCapture log;
        Startup::Instance()->StartCoroutine(Startup::Instance()->PreLoadGameResCoroutine());
        world.Step(1.0 / 30, 3);
        auto* dialog = StartupWorld::Dialog();
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(Startup::Instance()->IsPreloaded());
            EXPECT_FALSE(Startup::Instance()->IsStopped());
            EXPECT_EQ(dialog, nullptr);
            // The good row has no dialog to confirm and so skips the restart.
            continue;
        }
        EXPECT_FALSE(Startup::Instance()->IsPreloaded());
        EXPECT_TRUE(Startup::Instance()->IsStopped());
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialog->content.find(c.reason), std::string::npos) << dialog->content;
        // A match at position 0 means that the message starts with the general text; the reason
        // checked above comes after it.
        EXPECT_EQ(dialog->content.rfind(Startup::DamagedDataText, 0), 0u);
        EXPECT_TRUE(log.Contains(std::string("start-up stopped: the game cannot run without its tables: ") +
                                 c.reason));
        // Its confirmation restarts the game.
        const int scenes = world.scenesBuilt;
        dialog->Confirm();
        world.Step();
        EXPECT_EQ(world.scenesBuilt, scenes + 1);
    }
    // The list of essential tables is global; left filled, it would make later preloads demand
    // config/essential too.
    Zel::Game::EssentialTables::Clear();
}

}  // namespace
