#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleScreens.h"
#include "battle/soldier/CacheProxy.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/motion/MotionComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/StarView.h"
#include "home/HomePlayers.h"
#include "home/HomeProxy.h"
#include "home/HomeScenes.h"
#include "home/NpcData.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/MainUIView.h"
#include "tests/support/SourcePaths.h"
#include "tests/ui/UIWorld.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"

namespace HomeTest {

// A client on a manual clock with the real layouts of content/ui, the home fixtures' tables (functions, NPCs,
// settings, levels) ahead of the content, a UI root with its camera and the persistent singletons the main
// screen and the homes talk to. The player exists with character id 1001 at level 12.
struct HomeWorld {
    Engine::Runtime runtime;
    std::filesystem::path data;
    std::shared_ptr<UITest::FolderProvider> fixtures;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;

    explicit HomeWorld(uint64_t charId = 1001, uint32_t level = 12, int memoryMB = 2048) {
        data = std::filesystem::temp_directory_path() /
               ("zel-home-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        Engine::Device::Get().systemMemorySize(memoryMB);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Home::RegisterHomeComponents();
        // The town's tree actions, as the client installs them.
        Zel::Home::InstallHomeActions();
        // The figures' head views.
        Zel::Battle::View::RegisterBattleViews();
        // The head views' star rows.
        Engine::ComponentRegistry::Register<Zel::Hero::View::StarView>();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        fixtures = std::make_shared<UITest::FolderProvider>(std::string(ZEL_FIXTURES) + "/home");
        Engine::Resources::Get().AddProvider(fixtures);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::UI::ReminderFeed::Get().Clear();
        // The town's hiding outlives a town by design; a new world is a new client, whose town shows.
        Zel::Home::Model::HomeProxy::HideHomeAll(false);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("Main");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        root->GetComponent<Engine::UIRoot>()->UpdateScale();
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        root->AddComponent<GameBase::Language::Language>()->InitPreCompileLanguage("3");
        game = root->AddComponent<Zel::Game::GameProxy>();
        root->AddComponent<Zel::Game::GameController>();
        root->AddComponent<Zel::Hero::Model::HeroProxy>();
        root->AddComponent<Zel::Helper::CacheProxy>();
        Zel::Home::AddHomeComponents(root);
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = charId;
        info->playerName = "Ann";
        game->SetPlayerInfo(std::move(info));
        game->SetBaseRes(Zel::Game::EBaseResType::Level, level);
        runtime.Step(0.0);
    }
    ~HomeWorld() {
        Engine::SceneObject::Destroy(root);
        for (Engine::SceneObject* o : Engine::SceneObject::Roots()) Engine::SceneObject::Destroy(o);
        runtime.Step(0.0);
        Engine::NavMesh::ClearWalkableBounds();
        Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    void Step(int frames = 1) { runtime.Step(1.0 / 30, frames); }
    void Level(uint32_t level) { game->SetBaseRes(Zel::Game::EBaseResType::Level, level); }

    Zel::MainUI::MainUIView* OpenMainScreen() {
        auto* view =
            ui->Open<Zel::MainUI::MainUIView>(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
        return view;
    }

    // A new home of the fixtures' buildings, on which the main screen's building dots show.
    void AddNewHome() {
        Engine::SceneObject* home = Engine::SceneObject::Create("HomeNew");
        auto* proxy = home->AddComponent<Zel::HomeNew::Model::HomeNewProxy>();
        proxy->npcRoot = Engine::SceneObject::Create("npcRoot", home);
        Step(2);
    }
    // The red point of the new home's building that hosts the function; false without one.
    static bool HomeDot(uint32_t func) {
        Zel::HomeNew::Model::HomeNewProxy* home = Zel::HomeNew::Model::HomeNewProxy::Instance();
        Zel::HomeNew::Model::HomeNewNpcInstance* building =
            home ? home->GetNpcById(home->GetNpcIDByFuncID(func)) : nullptr;
        Zel::HomeNew::View::HomeNewNpcView* view = building ? building->HomeNewNpcView() : nullptr;
        return view && view->ReminderShown();
    }

    // A feature model's red-dot query with a value the test sets.
    void Provide(const std::string& name, int64_t value) {
        Zel::UI::ReminderFeed::Get().Provide(name, [value] { return value; });
        Zel::UI::ReminderFeed::Get().Changed(name);
    }

    template <class T>
    void Notify(const std::string& cmd, const T& msg) {
        hub->SendNotification(cmd, Observers::NotificationBody(std::make_shared<T>(msg)));
    }
};

}  // namespace HomeTest
