// The road of one campaign request against the dev server in this process: the challenge, the battle fought
// headless on a stepped clock, its report, and the stage's stars, counts and unlocks from the reply.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Console.h"
#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleScene.h"
#include "battle/BattleScreens.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "devserver/DevServer.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "heroscreens/view/StarView.h"
#include "startup/LoginView.h"
#include "startup/StartScene.h"
#include "tests/startup/StartupTestWorld.h"
#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace {

using StartupTest::StartupWorld;
using Zel::MapNew::Controller::MapController;
using Zel::MapNew::Model::MapProxy;
namespace P = Zel::Protocol;

constexpr uint32_t kFirst = 1010101, kSecond = 1010102, kNextChapter = 1010201;

struct CampaignFight : ::testing::Test {
    StartupWorld world;
    std::unique_ptr<Zel::DevServer::DevServer> server;

    // The content the server packs and the client reads.
    virtual std::string Content() { return std::string(ZEL_SOURCE_DIR) + "/content"; }

    void SetUp() override {
        const std::string content = Content();
        Zel::DevServer::DevServer::Options options;
        options.contentDir = content;
        options.data =
            Zel::DevServer::DevServerData::Load(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
        options.data.heartbeatSeconds = 0;
        options.data.queue = 0;
        server = std::make_unique<Zel::DevServer::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        Engine::Resources::Get().contentRoot(content);
        Zel::Battle::View::RegisterBattleViews();
        // The head views' star rows.
        Engine::ComponentRegistry::Register<Zel::Hero::View::StarView>();
        world.Channel(7, server->LoginPort());
        Engine::SceneManager::Register(1, Zel::Game::GameController::HOME_SCENE, [] {});
        // The start scene again, with the campaign and the battle cache on its persistent root; the battle
        // registers its own scene under the map's scene name when the battle is entered.
        Engine::SceneManager::Register(0, "start", [] {
            Zel::Login::StartSceneOptions start;
            start.addComponents.push_back([](Engine::SceneObject* root) {
                Zel::Battle::AddBattleComponents(root);
                root->AddComponent<MapProxy>();
                root->AddComponent<MapController>();
            });
            Zel::Login::BuildStartScene(start);
        });
        Zel::Game::GameController::ReLoadGame();
        world.Step();
        ToTheHomeScene();
        // The server here sends no heartbeats and the fights run the client's clock far ahead of the real
        // one: the client's watch, armed at the end of the login data, would count that as a lost server.
        Zel::Game::GameData::GetGameData().heartBeatErrorInterval = 0;
    }
    void TearDown() override { world.Step(1.0 / 30, 5); }

    void ToTheHomeScene() {
        world.Edition(7);
        world.SdkLogin("local");
        ASSERT_TRUE(world.StepUntil([] {
            auto* view = Zel::Login::LoginView::Get();
            return view && view->StartEnabled();
        }));
        Zel::Login::LoginView::Get()
            ->gameObject()
            ->Find("core/btnStart")
            ->GetComponent<Engine::UIButton>()
            ->onClick.Invoke();
        ASSERT_TRUE(world.StepUntil([] { return StartupWorld::Dialog() != nullptr; }));
        StartupWorld::Dialog()->Confirm();
        ASSERT_TRUE(world.StepUntil(
            [] {
                auto* game = Zel::Game::GameController::Instance();
                return game && game->IsLoginComplete() &&
                       Engine::SceneManager::activeSceneName() == Zel::Game::GameController::HOME_SCENE;
            },
            0.05, std::chrono::seconds(30)));
    }

    size_t GameFrames(uint32_t id) const {
        size_t n = 0;
        for (const auto& f : server->game().Frames()) n += f.id == id;
        return n;
    }

    // Challenges a stage and steps until its result has been applied.
    bool Fight(uint32_t stageId) {
        MapController* controller = MapController::Instance();
        auto stage = MapProxy::Instance()->GetMapInfo(stageId, false);
        bool applied = false;
        controller->onClearMapResDelegate.Add(this, [&](uint32_t) { applied = true; });
        const bool sent = controller->TryEnterFight(stage);
        // The battle runs on game time: 1/30 s frames, with a little real time for the sockets.
        const bool done =
            sent && world.StepUntil([&] { return applied; }, 1.0 / 30, std::chrono::seconds(60));
        controller->onClearMapResDelegate.Remove(this);
        return done;
    }
};

TEST_F(CampaignFight, AStageIsChallengedFoughtReportedAndItsResultApplied) {
    MapProxy* maps = MapProxy::Instance();
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(maps->GetMaxUnlockedMapId(Zel::Game::EMapSubType::Normal), kFirst);
    ASSERT_TRUE(Fight(kFirst));
    auto stage = maps->GetMapInfo(kFirst, false);
    EXPECT_GT(stage->m_uiStar, 0u);
    EXPECT_EQ(stage->m_uiChallengeTimes, 1u);
    EXPECT_EQ(maps->GetMaxUnlockedMapId(Zel::Game::EMapSubType::Normal), kSecond);
    EXPECT_EQ(GameFrames(100500), 1u);
    EXPECT_EQ(GameFrames(100501), 1u);
    // Fought again: the stars stay, the count goes on.
    ASSERT_TRUE(Fight(kFirst));
    EXPECT_EQ(stage->m_uiChallengeTimes, 2u);
    EXPECT_GT(stage->m_uiStar, 0u);
    EXPECT_EQ(maps->GetMaxUnlockedMapId(Zel::Game::EMapSubType::Normal), kSecond);
}

TEST_F(CampaignFight, AChallengeTheServerRefusesShowsItsWordAndChangesNothing) {
    MapProxy* maps = MapProxy::Instance();
    // The next chapter's stage is locked on the server; the client sends it (the stage screen would not offer
    // it).
    auto stage = maps->GetMapInfo(kNextChapter, false);
    ASSERT_TRUE(MapController::Instance()->TryEnterFight(stage));
    ASSERT_TRUE(world.StepUntil([] { return !StartupWorld::FlyTexts().empty(); }));
    world.Step(1.0 / 30, 3);
    EXPECT_EQ(StartupWorld::FlyTexts(), std::vector<std::string>{StartupWorld::Word(14849001)});
    EXPECT_EQ(StartupWorld::Word(14849001), "This stage is still locked");
    EXPECT_EQ(Zel::Battle::Model::BattleProxy::instance, nullptr);
    EXPECT_FALSE(Zel::Game::GameController::Instance()->WaitingEnterBattle());
    EXPECT_EQ(stage->m_uiStar, 0u);
    EXPECT_EQ(stage->m_uiChallengeTimes, 0u);
    EXPECT_EQ(maps->GetMaxUnlockedMapId(Zel::Game::EMapSubType::Normal), kFirst);
    EXPECT_EQ(GameFrames(100501), 0u);
}

// A content copy whose dodge formula never returns: the scripts' budget stops it in the first hit, and the
// battle stops without an outcome.
struct RunawayFormulaFight : CampaignFight {
    std::filesystem::path copy;
    std::string Content() override {
        namespace fs = std::filesystem;
        copy = fs::temp_directory_path() / ("zel-runaway-formula-" + std::to_string(getpid()));
        fs::remove_all(copy);
        fs::copy(std::string(ZEL_SOURCE_DIR) + "/content", copy, fs::copy_options::recursive);
        const fs::path script = copy / "i18n_default/config/lua/battleutil.lua";
        std::ifstream in(script);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string lua = text.str();
        const std::string dodge = "function CalDodge(caster, receiver) return 10 end";
        const size_t at = lua.find(dodge);
        EXPECT_NE(at, std::string::npos) << "the shipped dodge formula changed";
        if (at != std::string::npos)
            lua.replace(at, dodge.size(), "function CalDodge(caster, receiver) while true do end end");
        std::ofstream(script) << lua;
        return copy.string();
    }
    void TearDown() override {
        CampaignFight::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(copy, ec);
    }
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The console's fight ends as soon as the formula has stopped the battle, naming it, instead of waiting out
// its bound for a result that cannot come; the stopped battle's dialog stays for the player, the next fight
// is refused until it is confirmed, and quitting waits for nothing.
TEST_F(RunawayFormulaFight, TheConsolesFightEndsWhenTheFormulaStopsTheBattle) {
    std::ostringstream out;
    double dialogAt = -1;
    auto dialog = [] {
        Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
        return ui && ui->IsOpen(Zel::UI::SelectView::PATH) && Zel::Battle::Model::BattleProxy::instance;
    };
    ZelApp::Console console(out, [&](double seconds) {
        for (const double until = Now() + seconds; Now() < until;) {
            world.Step(1.0 / 30);
            if (dialogAt < 0 && dialog())
                dialogAt = Now();
        }
    });
    console.Run("fight 1010101");
    const double returned = Now();
    EXPECT_TRUE(console.failed());
    ASSERT_GE(dialogAt, 0) << "the stopped battle's dialog never came\n" << out.str();
    EXPECT_LT(returned - dialogAt, 10.0) << out.str();
    const std::string line =
        "error: the battle stopped without a result, the formula CalDodge failed: script stopped: it ran "
        "past "
        "its budget of";
    EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
    EXPECT_EQ(GameFrames(100501), 0u) << "a stopped battle reports nothing";
    ASSERT_TRUE(dialog()) << "the player's dialog stays";
    // The next fight and a wait on the battle's end return at once, saying why.
    for (const char* command : {"fight 1010101", "until 60 ui/battle/battle_result_view"}) {
        SCOPED_TRACE(command);
        out.str("");
        const double before = Now();
        console.Run(command);
        EXPECT_TRUE(console.failed());
        EXPECT_LT(Now() - before, 2.0);
        EXPECT_NE(out.str().find("the battle stopped without a result, the formula CalDodge failed"),
                  std::string::npos)
            << out.str();
    }
    EXPECT_EQ(GameFrames(100500), 1u) << "the refused fight sent no challenge";
    out.str("");
    const double before = Now();
    EXPECT_FALSE(console.Run("quit"));
    EXPECT_LT(Now() - before, 1.0);
    EXPECT_NE(out.str().find("quit: the battle stopped without a result, the formula CalDodge failed"),
              std::string::npos)
        << out.str();
    // The dialog's confirm takes the player home, as it did; the campaign then plays on.
    StartupWorld::Dialog()->Confirm();
    ASSERT_TRUE(world.StepUntil([] {
        return Engine::SceneManager::activeSceneName() == Zel::Game::GameController::HOME_SCENE &&
               !Zel::Battle::Model::BattleProxy::instance;
    }));
}

// --- the same road through the local run's console

using TestSupport::AppDir;

TEST(CampaignConsole, TheFightCommandChallengesFightsAndShowsTheOutcome) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const fs::path data = fs::temp_directory_path() / ("zel-campaign-console-" + std::to_string(getpid()));
    fs::remove_all(data);
    const TestSupport::ClientRun run =
        TestSupport::RunLocalClient(data, "fight 1010101\nfight 1010101\nfight 1010201\nfight x\nquit\n");
    const std::string& out = run.out;
    fs::remove_all(data);
    // The script fails (a refused fight and a bad argument), so the client exits 1.
    EXPECT_EQ(run.status, 1) << out;
    size_t at = 0;
    for (const std::string line :
         {"before: stage 1010101: stars 0, challenges today 0, resets 0; highest open stage 1010101",
          "fight: the battle runs", "fight: won",
          "after: stage 1010101: stars 3, challenges today 1, resets 0; highest open stage 1010102",
          "after: stage 1010101: stars 3, challenges today 2, resets 0; highest open stage 1010102",
          "fight: refused by the server: \"This stage is still locked\" (14849001)",
          "after: stage 1010201: stars 0, challenges today 0, resets 0; highest open stage 1010102",
          "error: fight needs a STAGE id, got \"x\""}) {
        const size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: \"" << line << "\" in\n" << out;
        at = found + line.size();
    }
}

}  // namespace
