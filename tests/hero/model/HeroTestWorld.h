/*
 * Builds a small running client for the hero tests and supplies the server records they feed it.
 * The constructor clears state kept in statics, adds the components to one root object and runs a
 * frame to start them; the destructor takes this down again, so tests in one program do not affect
 * each other. Tests then send messages through the hub and advance the clock by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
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
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "startup/Startup.h"
#include "tests/game/GameTestWorld.h"
#include "tests/support/SourcePaths.h"
#include "ui/UIMgr.h"

namespace HeroTest {

// Ends in a slash, and needs the build to define ZEL_FIXTURES as a string.
inline std::string FixturePath() {
    return std::string(ZEL_FIXTURES) + "/hero/";
}

// A client on a manual clock with the hero fixtures as content (tables, words, the formula script), the game
// core's singletons, the Lua bridge and the hero and equipment triads.
struct HeroWorld {
    Engine::Runtime runtime;
    std::filesystem::path data;
    // The pointers from here on do not own anything: the components belong to this object and end
    // with it. A test that destroys one early should null its pointer.
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    GameBase::Core::LuaMgr* lua = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* controller = nullptr;
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    Zel::Hero::Model::EquipNewProxy* equips = nullptr;
    Zel::Hero::Controller::HeroController* heroController = nullptr;
    Zel::Hero::Controller::EquipNewController* equipController = nullptr;

    explicit HeroWorld(const std::string& contentRoot = FixturePath()) {
        // One folder per test name, emptied first so leftovers of an earlier run are not read.
        // This needs a running test, as GoogleTest has no current test info outside one.
        data = std::filesystem::temp_directory_path() /
               ("zel-hero-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        GameBase::MDebug::enableLog = true;
        // The interpreter, config caches and game data outlive a world, so they are reset before
        // any component is added.
        GameBase::Core::LuaInterpreter::Shutdown();
        GameBase::Language::Language::SystemLanguage("English");
        Engine::Resources::Get().contentRoot(contentRoot);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        root = Engine::SceneObject::Create("Main");
        Engine::SceneObject::DontDestroyOnLoad(root);
        hub = root->AddComponent<Observers::Facade>();
        root->AddComponent<Zel::Net::ProtocolConf>();
        root->AddComponent<Zel::UI::UIMgr>();
        root->AddComponent<Zel::Login::Startup>();
        root->AddComponent<Zel::Net::ProtocolProxy>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        lua = root->AddComponent<GameBase::Core::LuaMgr>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        equips = root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        heroController = root->AddComponent<Zel::Hero::Controller::HeroController>();
        equipController = root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        language->InitPreCompileLanguage("3");
        runtime.Step(0.0);  // starts the components: handlers, hooks and the scripts
    }
    ~HeroWorld() {
        // The components go first, while the caches, game data and interpreter they may use still
        // exist.
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Core::LuaInterpreter::Shutdown();
        GameBase::Language::Language::SystemLanguage("");
        std::error_code ec;
        // The overload with an error code keeps a failed delete from throwing out of the
        // destructor.
        std::filesystem::remove_all(data, ec);
    }

    // A player record, so that formations can be set without a login bundle.
    void NewPlayer() { game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>()); }

    // Each frame lasts 1/30 s, so Step(4) advances about 0.13 s.
    void Step(int frames = 1) { runtime.Step(1.0 / 30, frames); }

    template <class T>
    void Notify(const std::string& cmd, const T& msg) {
        // Sends a copy of the message, so the caller may change and resend its own. Nothing checks
        // that T suits the command; the caller must pair them.
        hub->SendNotification(cmd, Observers::NotificationBody(std::make_shared<T>(msg)));
    }
};

// A server hero record.
inline Zel::Protocol::ClientHeroInfo HeroRecord(uint32_t templateId, uint32_t level = 1,
                                                uint32_t strengthen = 0) {
    Zel::Protocol::ClientHeroInfo r;
    r.set_templateid(templateId);
    // The guid equals the template id, so 101 finds a hero by either. Two heroes of one template
    // would need different guids set by hand.
    r.set_instanceid(templateId);
    r.set_level(level);
    r.set_exp(0);
    r.set_evolutionlevel(3);
    r.set_forcelevel(strengthen);
    return r;
}

// The guid is separate here, so several pieces can share a template.
inline Zel::Protocol::HeroEquipNew PieceRecord(uint32_t templateId, uint64_t guid, uint32_t streng = 0,
                                               uint32_t refine = 0) {
    Zel::Protocol::HeroEquipNew r;
    r.set_templateid(templateId);
    r.set_instanceid(guid);
    r.set_strenglevel(streng);
    r.set_refinelevel(refine);
    return r;
}

}  // namespace HeroTest
