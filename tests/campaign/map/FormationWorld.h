/*
 * Builds a whole game client inside one test, drives it frame by frame and tears it down again.
 * The constructor resets process-wide state, then hangs the UI, the proxies and the controllers on
 * one root object; the destructor undoes this in turn. A test typically fills in a player, opens
 * the formation screen, then taps, drags or sends notifications and reads the views back. Game
 * time moves only through the runtime's steps, so nothing advances between calls. Because the
 * engine and Lua state is shared by the process, only one world should be alive at a time.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "battle/soldier/CacheProxy.h"
#include "campaign/map/ArrangeHeroController.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/ArrangeSupportHeroController.h"
#include "campaign/map/FormationViews.h"
#include "campaign/map/MapController.h"
#include "campaign/map/MapProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolProxy.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "startup/Startup.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace FormationTest {

using MemoryProvider = ZelTest::MemoryProvider;

// A client on a manual clock with the content pack (tables, words, the real view layouts), a UI root and
// camera, the game core, the hero model and the formation's singletons.
struct FormationWorld {
    // Declared first, so it is destroyed last, after the destructor body and the other members are
    // done.
    Engine::Runtime runtime;
    std::filesystem::path data;
    // Registered with the resource system for this world's lifetime, so a test can supply its own
    // resources through it.
    std::shared_ptr<MemoryProvider> overrides = std::make_shared<MemoryProvider>();
    // The pointers from here to proxy are not owning. They refer to root and its components, and
    // must not be used once root is destroyed.
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Net::ProtocolProxy* net = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    Zel::Helper::CacheProxy* cache = nullptr;
    Zel::Map::Controller::MapController* map = nullptr;
    Zel::Map::Controller::ArrangeHeroController* sortie = nullptr;
    Zel::Map::Controller::ArrangeSupportHeroController* support = nullptr;
    Zel::Map::Model::MapProxy* proxy = nullptr;
    Engine::UIDriver driver;

    explicit FormationWorld(int memoryMB = 2048) {
        // Null outside a running test, so a world has to be built in a test body or fixture, not
        // as a global or in suite-wide setup.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name keep folders apart: suite Formation, test Opens gives
        // zel-formation-Formation-Opens. Two processes running the same test at once would share
        // the folder.
        data = std::filesystem::temp_directory_path() /
               ("zel-formation-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what an interrupted run may have left. This overload throws on failure, so the
        // test stops here instead of starting on old data.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        GameBase::MDebug::enableLog = true;
        // Starts without an interpreter from an earlier test; the config caches and game data
        // below are reset for the same reason.
        GameBase::Core::LuaInterpreter::Shutdown();
        Engine::Device::Get().systemMemorySize(memoryMB);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Map::RegisterFormationViews();
        GameBase::Language::Language::SystemLanguage("English");
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        Engine::Resources::Get().AddProvider(overrides);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        // Set before UpdateScale runs, with the same height as manualHeight: 720 against 720.
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        root->GetComponent<Engine::UIRoot>()->UpdateScale();
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        root->AddComponent<Zel::Net::ProtocolConf>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        root->AddComponent<Zel::Login::Startup>();
        net = root->AddComponent<Zel::Net::ProtocolProxy>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        root->AddComponent<GameBase::Core::LuaMgr>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        root->AddComponent<Zel::Game::GameController>();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        root->AddComponent<Zel::Hero::Controller::HeroController>();
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        cache = root->AddComponent<Zel::Helper::CacheProxy>();
        proxy = root->AddComponent<Zel::Map::Model::MapProxy>();
        map = root->AddComponent<Zel::Map::Controller::MapController>();
        sortie = root->AddComponent<Zel::Map::Controller::ArrangeHeroController>();
        support = root->AddComponent<Zel::Map::Controller::ArrangeSupportHeroController>();
        language->InitPreCompileLanguage("3");
        // A zero-length step lets the new components run a frame without moving the clock.
        runtime.Step(0.0);
    }
    ~FormationWorld() {
        Engine::SceneObject::Destroy(root);
        // Runs a frame after the destroy request, while the provider and Lua state are still there
        // for any component that is shutting down.
        runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(overrides.get());
        GameBase::Core::LuaInterpreter::Shutdown();
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
        Engine::Device::Get().systemMemorySize(Engine::Device::FallbackMemoryMB);
        std::error_code ec;
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would end the whole test process.
        std::filesystem::remove_all(data, ec);
    }

    // A player of a level who owns heroes (template id, level), with a sortie and a support formation.
    void Player(uint32_t level, const std::vector<std::pair<uint32_t, uint32_t>>& owned,
                const std::vector<uint32_t>& formation = {}, const std::vector<uint32_t>& supportList = {}) {
        // A second call in the same test begins again from a new PlayerInfo, which has to be in
        // place before the level and formations are set.
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        game->SetBaseRes(Zel::Game::EBaseResType::Level, level);
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
        for (auto [id, heroLevel] : owned) {
            Zel::Protocol::ClientHeroInfo* r = bag.Add();
            r->set_templateid(id);
            // The instance id equals the template id, so {1001, 20} becomes template 1001,
            // instance 1001, level 20. Listing a template twice would give two records with the
            // same instance id.
            r->set_instanceid(id);
            r->set_level(heroLevel);
            r->set_exp(0);
            r->set_evolutionlevel(3);
            r->set_forcelevel(0);
        }
        heroes->InitHeroList(bag);
        game->SetFormation(formation);
        game->SetSupportFormation(supportList);
    }

    void Step(int frames = 1) { runtime.Step(1.0 / 30, frames); }

    // Steps before it checks, so at least one frame runs even if the condition already holds. The
    // timeout is real time, not game time; a zero timeout returns false without stepping.
    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds realTimeout = std::chrono::seconds(10)) {
        auto until = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < until) {
            runtime.Step(1.0 / 30);
            if (done())
                return true;
            // Gives other threads real time to finish work that the manual clock can't hurry.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    template <class T>
    void Notify(const std::string& cmd, const T& msg) {
        // Sends a shared copy of the message, so later changes to msg don't reach receivers. The
        // copy has the static type T, so pass the exact message type the command's receivers
        // expect.
        hub->SendNotification(cmd, Observers::NotificationBody(std::make_shared<T>(msg)));
    }

    // Opens the formation screen as a battle mode does and runs its first frame.
    Zel::Map::View::ArrangeHeroMainView* OpenFormation() {
        auto* view =
            ui->Open<Zel::Map::View::ArrangeHeroMainView>(Zel::Map::View::ArrangeHeroMainView::PREFAB_PATH);
        if (view)
            view->SetInfo(Zel::Game::EChallengeType::maze);
        // The mode is set before these two frames, so they already run with it. If opening failed,
        // the frames still run and null is returned.
        Step(2);
        return view;
    }

    // Touches as a player would, by object.
    void Tap(Engine::SceneObject* object) {
        // A failed assert leaves only this helper, not the calling test, which goes on unless it
        // checks HasFatalFailure.
        ASSERT_NE(object, nullptr);
        Engine::UITouch::Get().Tap(driver.ScreenPointOf(object));
        Step();
    }
    void DragTo(Engine::SceneObject* from, Engine::SceneObject* to) {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        Engine::UITouch::Get().Drag(driver.ScreenPointOf(from), driver.ScreenPointOf(to), 5);
        // One more frame after the drag, so its results can be read on return.
        Step();
    }
    // Gives null when no view is found under that path, which Tap and DragTo turn into a test
    // failure, so the result can be passed straight to them.
    Engine::SceneObject* ViewPart(const std::string& viewPath, const std::string& part) const {
        Engine::SceneObject* view = ui->Get(viewPath);
        return view ? view->Find(part) : nullptr;
    }

    // Reads the words loaded by the constructor, so tests can compare labels by id instead of
    // repeating the text.
    static std::string Word(uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); }
};

}  // namespace FormationTest
