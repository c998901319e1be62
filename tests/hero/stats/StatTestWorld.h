/*
 * Sets up and tears down a small client in which the stat pipeline can run against fixture tables
 * and formula scripts. The constructor clears process-wide state left by earlier tests, adds the
 * components under one root object and steps the runtime once; the destructor undoes this in turn.
 * Only one StatWorld should live at a time, since the caches, the stat sources, the Lua
 * interpreter and the content root are shared by the whole process. The free functions at the end
 * build server battle records with fixed filler values.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleProxy.h"
#include "battle/BattleStartInfo.h"
#include "battle/ClientBattlePlayerSources.h"
#include "engine/SceneObject.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/StatSources.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/hero/model/HeroTestWorld.h"
#include "tests/support/SourcePaths.h"

namespace StatTest {

// ZEL_FIXTURES has to be a string literal defined by the build.
inline std::string FixturePath() {
    return std::string(ZEL_FIXTURES) + "/hero/stats/";
}

// A client on a manual clock with the stat pipeline's fixtures as content (tables, formula scripts), the game
// core's singletons, the Lua bridge and the hero model, and a player record; the seams start and end empty.
struct StatWorld {
    // Declared first and so destroyed last, after the destructor body has used it for its final
    // steps.
    Engine::Runtime runtime;
    std::filesystem::path data;
    Engine::SceneObject* root = nullptr;
    // Null while no battle runs; StopBattle relies on that.
    Engine::SceneObject* battleObject = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    // The rows the client's wiring reads for a server battle player, put back when the world goes.
    decltype(Zel::Battle::Model::ClientBattlePlayerSources::cheerRow) clientCheerRow =
        Zel::Battle::Model::ClientBattlePlayerSources::cheerRow;
    // These initialisers run before the constructor body, whose Reset could otherwise have changed
    // the rows before they were saved.
    decltype(Zel::Battle::Model::ClientBattlePlayerSources::godChallengeRow) clientGodChallengeRow =
        Zel::Battle::Model::ClientBattlePlayerSources::godChallengeRow;

    StatWorld() {
        // Named after the running test, so tests do not share a data folder. It also means a
        // StatWorld can only be built while a test runs, since current_test_info is null
        // otherwise.
        data = std::filesystem::temp_directory_path() /
               ("zel-stats-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        runtime.dataFolder(data.string());
        // Some tests look for text in the log.
        GameBase::MDebug::enableLog = true;
        // Drops an earlier test's interpreter, with its globals, before the Lua component is
        // added.
        GameBase::Core::LuaInterpreter::Shutdown();
        GameBase::Language::Language::SystemLanguage("English");
        // Has to point at the fixtures before the step below loads scripts and tables.
        Engine::Resources::Get().contentRoot(FixturePath());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::Hero::Model::StatSources::WithdrawAll();
        Zel::Battle::Model::ClientBattlePlayerSources::Reset();
        root = Engine::SceneObject::Create("Main");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Observers::Facade>();
        root->AddComponent<Zel::Net::ProtocolConf>();
        root->AddComponent<Zel::UI::UIMgr>();
        root->AddComponent<Zel::Login::Startup>();
        root->AddComponent<Zel::Net::ProtocolProxy>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        root->AddComponent<GameBase::Core::LuaMgr>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        root->AddComponent<Zel::Game::GameController>();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        language->InitPreCompileLanguage("3");
        runtime.Step(0.0);  // starts the components and runs the scripts
        // Without a player record BattleUtil can build no attribute set; a test that wants that
        // state sets it back to null.
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
    }
    ~StatWorld() {
        // A battle left running by a test goes first, while the rest of the client still stands.
        StopBattle();
        Zel::Hero::Model::StatSources::WithdrawAll();
        Zel::Battle::Model::ClientBattlePlayerSources::Reset();
        // Put back after Reset, so that Reset cannot undo it.
        Zel::Battle::Model::ClientBattlePlayerSources::cheerRow = clientCheerRow;
        Zel::Battle::Model::ClientBattlePlayerSources::godChallengeRow = clientGodChallengeRow;
        Engine::SceneObject::Destroy(root);
        // Lets the destruction of the root take effect before the caches and the interpreter its
        // components use go away.
        runtime.Step(0.0);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        GameBase::Core::LuaInterpreter::Shutdown();
        GameBase::Language::Language::SystemLanguage("");
        // With an error code remove_all reports failure without throwing filesystem errors, which
        // must not leave a destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    void PlayerLevel(uint32_t level) { game->SetBaseRes(Zel::Game::EBaseResType::Level, level); }

    // Copies the records into the repeated field that InitHeroList takes. Fetch heroes after this
    // call, not before.
    void Own(const std::vector<Zel::Protocol::ClientHeroInfo>& records) {
        google::protobuf::RepeatedPtrField<Zel::Protocol::ClientHeroInfo> bag;
        for (const auto& r : records) *bag.Add() = r;
        heroes->InitHeroList(bag);
    }

    // A battle component holding the set-up, not started: the battle "runs" until its end type changes.
    Zel::Battle::Model::BattleProxy* RunBattle(std::shared_ptr<Zel::Battle::Model::BattleStartInfo> info) {
        // Only one battle object is remembered, so call StopBattle before running another.
        battleObject = Engine::SceneObject::Create("battle");
        auto* proxy = battleObject->AddComponent<Zel::Battle::Model::BattleProxy>();
        proxy->BattleStartInfo(std::move(info));
        return proxy;
    }
    // Does nothing without a battle, so a test may stop its battle and the destructor can still
    // call this.
    void StopBattle() {
        if (!battleObject)
            return;
        Engine::SceneObject::Destroy(battleObject);
        battleObject = nullptr;
        runtime.Step(0.0);
    }
};

// A server battle hero at a slot.
inline Zel::Protocol::ClientBattleHero BattleHero(uint32_t templateId, uint32_t slot, uint32_t level = 1) {
    // Template, slot and level vary; the rest is fixed filler.
    Zel::Protocol::ClientBattleHero h;
    h.set_templateid(templateId);
    h.set_level(level);
    h.set_evolutionlevel(3);
    h.set_forcelevel(0);
    h.set_effect(0);
    h.set_postion(slot);
    return h;
}

// Only the id and the two hero lists vary between players. The records are copied into the
// message, so the caller's vectors may go afterwards.
inline Zel::Protocol::ClientBattlePlayer Player(
    uint64_t charId, const std::vector<Zel::Protocol::ClientBattleHero>& heroes,
    const std::vector<Zel::Protocol::ClientBattleHero>& assists = {}) {
    Zel::Protocol::ClientBattlePlayer p;
    p.set_charid(charId);
    p.set_charname("Rival");
    p.set_charlevel(30);
    p.set_photo(3);
    p.set_effect(0);
    p.set_viplevel(3);
    p.set_position(0);
    p.set_isrobot(0);
    p.set_server_name("S1");
    // Differs from the 0 in the effect field, so reading the wrong one of the two shows.
    p.set_effect64(123456);
    for (const auto& h : heroes) *p.add_hero() = h;
    for (const auto& h : assists) *p.add_assist_hero() = h;
    return p;
}

}  // namespace StatTest
