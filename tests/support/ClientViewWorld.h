#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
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
#include "game/SendSeam.h"
#include "platform/SdkBase.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace TestSupport {

// The part every feature's view world shares: a client on a manual clock with the real layouts of content/ui
// over the tables and words of one fixture folder, a UI root with its camera, the hub, the view manager, the
// word tables, the player state, the game controller and the platform bridge; every request is recorded in
// `sent` instead of sent. A world adds its feature's components in its own constructor, then steps once.
template <class World>
struct ClientViewWorld : ViewWorldQueries<World> {
    Engine::Runtime runtime;
    std::shared_ptr<ZelTest::FolderProvider> fixtures;
    // Tables a world writes in place before its components read them; over the fixture folder's.
    std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    GameBase::Language::Language* language = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* controller = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::unique_ptr<Zel::Game::SendSeam> seam;

    // `fixtureFolder` below tests/fixtures (none: content/ alone); a data folder, when given, holds the
    // device's preference store.
    explicit ClientViewWorld(const std::string& fixtureFolder, const std::string& dataFolder = {}) {
        if (!dataFolder.empty())
            runtime.dataFolder(dataFolder);
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        if (!fixtureFolder.empty()) {
            fixtures =
                std::make_shared<ZelTest::FolderProvider>(std::string(ZEL_FIXTURES) + "/" + fixtureFolder);
            Engine::Resources::Get().AddProvider(fixtures);
        }
        Engine::Resources::Get().AddProvider(memory);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        root->AddComponent<Zel::Platform::SdkBase>();
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        language->InitPreCompileLanguage("3");
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
    }
    ~ClientViewWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Engine::Resources::Get().RemoveProvider(memory.get());
        if (fixtures)
            Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Language::Language::SystemLanguage("");
    }
    ClientViewWorld(const ClientViewWorld&) = delete;
    ClientViewWorld& operator=(const ClientViewWorld&) = delete;

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }
};

}  // namespace TestSupport
