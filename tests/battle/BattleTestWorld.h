/*
 * Builds and drives a whole battle without a screen, on a clock that moves only when a test steps
 * it. BattleWorld's constructor resets the shared state and creates the managers; a test then
 * makes a set-up with StartInfo, fills in its soldiers and passes it to Open, which preloads,
 * creates the battle object and attaches the recorders. From there the stepping methods advance
 * the fight, while its events collect in log and its outgoing requests in sent. The battle
 * pointers are null until Open has run, so stepping helpers that read the battle must come after
 * it.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleStartInfo.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/soldier/ai/BattleActions.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/SendSeam.h"
#include "tests/support/SourcePaths.h"
#include "ui/UIMgr.h"
#include "ui/alert/LoadingView.h"
#include "ui/alert/ServerWarLoadingView.h"

namespace BattleTest {

using Zel::Battle::BattleResMgr;
using Zel::Battle::Controller::BattleController;
using Zel::Battle::Model::BattleProxy;
using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Model::BattleStartInfo;
using Zel::Battle::Model::EBattleEndType;
using Zel::Battle::Soldier::SoldierInstance;
namespace Rows = Zel::Battle::Rows;

// Attributes that are not set here keep the defaults of PropertyData. A call with three arguments,
// such as Attributes(1500, 110, 40), also gets a skill defence of 10.
inline Zel::Game::PropertyData Attributes(float hpMax, float atk, float def, float skillDef = 10) {
    Zel::Game::PropertyData pd;
    pd.hpMax = hpMax;
    pd.basePhyAtk = atk;
    pd.basePhyDef = def;
    pd.baseSkillDef = skillDef;
    return pd;
}

// A hero as the battle entry hands it over, with fixed attributes.
inline std::shared_ptr<Rows::HeroInfo> Hero(const std::string& name, std::vector<uint32_t> start,
                                            std::vector<uint32_t> normal, Zel::Game::PropertyData pd,
                                            float atkInterval = 1.0f) {
    auto h = std::make_shared<Rows::HeroInfo>();
    h->xmlId = 10;
    h->level = 10;
    h->FullName = name;
    h->startSkillIdArr = start;
    h->normalSkillIdArr = normal;
    // The first normal skill doubles as the single normal skill id; a hero without normal skills
    // gets 0 instead of reading the front of an empty vector.
    h->normalSkillId = normal.empty() ? 0 : normal.front();
    h->baseAtkInterval = atkInterval;
    // Both id lists feed one skill list, start skills first, and duplicates are kept. The default
    // healer, with start {1003} and normal {1002, 1003}, ends up with 1003, 1002, 1003.
    for (uint32_t id : start) h->skillInfoList.emplace_back(id, 1);
    for (uint32_t id : normal) h->skillInfoList.emplace_back(id, 1);
    h->ConfigPD = pd;
    return h;
}

// One empty attribute set is passed for all four additional sets, so the attributes given to Hero
// are the ones a test has to reckon with.
inline std::shared_ptr<BattleSoldierInfo> HeroRecord(const std::shared_ptr<Rows::HeroInfo>& h, int32_t slot) {
    Zel::Game::PropertyData none;
    return std::make_shared<BattleSoldierInfo>(h, none, none, none, none, slot, false);
}

// Appends the fight's events to `log` as they happen, one line each, led by the frame number; `owner` keys
// the handlers.
inline void RecordFight(BattleProxy& battle, const void* owner, std::vector<std::string>& log) {
    // The handlers hold the log by reference, so the vector must outlive the period in which the
    // battle can raise events. Numbers go through a stream with its default precision of six
    // significant digits, so an hp of 1234567 would be written as 1.23457e+06. The formation index
    // follows the name directly, which keeps soldiers of the same name apart.
    battle.changeSoldierHpHandler.Add(owner, [&log](SoldierInstance* s, float o, float n) {
        std::ostringstream os;
        os << Engine::Time::frameCount() << " hp " << s->BattleSoldierInfo()->soldierName << s->formationIndex
           << " " << o << "->" << n;
        log.push_back(os.str());
    });
    // Unlike the hp lines, the anger and kill lines carry the name alone, so a test that needs to
    // tell fighters apart there must give them different names.
    battle.changeSoldierAngerHandler.Add(owner, [&log](SoldierInstance* s, float o, float n) {
        std::ostringstream os;
        os << Engine::Time::frameCount() << " anger " << s->BattleSoldierInfo()->soldierName << " " << o
           << "->" << n;
        log.push_back(os.str());
    });
    battle.killSoldierHandler.Add(owner, [&log](SoldierInstance* s) {
        log.push_back(std::to_string(Engine::Time::frameCount()) + " kill " +
                      s->BattleSoldierInfo()->soldierName);
    });
    // At frame 40, the values 1 and 3 give the line "40 stage 1/3".
    battle.stageStartHandler.Add(owner, [&log](int32_t i, int32_t n) {
        log.push_back(std::to_string(Engine::Time::frameCount()) + " stage " + std::to_string(i) + "/" +
                      std::to_string(n));
    });
    battle.stageEndHandler.Add(owner, [&log](int32_t i) {
        log.push_back(std::to_string(Engine::Time::frameCount()) + " stage end " + std::to_string(i));
    });
    // The enumeration is cast to its number, and the 8-bit star count is widened by to_string, so
    // both appear as digits. Frame 900 with end type 1 and 3 stars reads "900 end 1 3".
    battle.battleEndHandler.Add(owner, [&log](EBattleEndType t, uint8_t stars) {
        log.push_back(std::to_string(Engine::Time::frameCount()) + " end " +
                      std::to_string(static_cast<int>(t)) + " " + std::to_string(stars));
    });
}

// A client on a manual clock with the battle fixtures as content, the script formulas loaded, and (when
// asked) the resource cache on a persistent object.
struct BattleWorld {
    // Declared first, so it is built before the other members and destroyed after them; the
    // destructor body still runs with a live engine.
    Engine::Runtime runtime;
    Engine::SceneObject* managers = nullptr;
    // These three pointers do not own anything: the objects are created through the engine, and
    // Open fills the pointers in.
    Engine::SceneObject* battleObject = nullptr;
    BattleProxy* battle = nullptr;
    BattleController* controller = nullptr;
    std::vector<std::string> sent;                // "<type> <text form>" of every report
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead
    std::vector<std::string> log;                 // the fight's events, in order

    explicit BattleWorld(bool withResMgr = true) {
        // The interpreter, the content root, the config caches, the game data and BODY_SIZE are
        // shared by the whole process. They are reset before the managers are created, so that
        // LuaMgr and the tables start from the battle fixtures and not from what an earlier test
        // left.
        GameBase::Core::LuaInterpreter::Shutdown();
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/battle");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE = 1.5f;
        managers = Engine::SceneObject::Create("Managers");
        Engine::SceneObject::DontDestroyOnLoad(managers);
        managers->AddComponent<GameBase::Core::LuaMgr>();
        if (withResMgr)
            managers->AddComponent<BattleResMgr>();
        // One frame passes before the constructor returns, so a test's own steps begin with
        // managers that have already been through a frame.
        runtime.Step(1.0 / 30);
    }
    ~BattleWorld() {
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        // The value is static, so one that a test has changed would otherwise reach tests that do
        // not build this world.
        Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE = 1.5f;
    }

    // Returns null for a map id that has no row, so a caller must use an id from the fixture
    // tables or check the result. Soldiers are left for the caller to add before Open.
    static std::shared_ptr<BattleStartInfo> StartInfo(uint32_t mapId, int32_t seed) {
        auto info = std::make_shared<BattleStartInfo>();
        auto map = Rows::MapData::GetMapData(mapId);
        if (!map)
            return nullptr;
        info->mapData = map;
        info->eMapSubType = map->mapSubType;
        info->battleMapData = Zel::Battle::Model::BattleMapData::Load(map->battleMapFile);
        info->randomSeed = seed;
        return info;
    }

    // Three heroes: a blade, an archer and a healer.
    static void AddDefaultHeroes(BattleStartInfo& info) {
        info.mySoldierInfoList = {
            HeroRecord(Hero("blade", {1004}, {1001}, Attributes(1500, 110, 40)), 0),
            HeroRecord(Hero("archer", {}, {1002}, Attributes(900, 90, 20)), 1),
            HeroRecord(Hero("healer", {1003}, {1002, 1003}, Attributes(800, 60, 20)), 3),
        };
    }

    // Preloads (when the cache exists) and opens the battle scene with the set-up.
    void Open(std::shared_ptr<BattleStartInfo> info) {
        // Without the resource manager the preload is skipped and the scene opens directly, which
        // is the path of a world built with withResMgr set to false.
        if (BattleResMgr* res = BattleResMgr::instance) {
            bool done = false;
            // The handler is added before the preload starts, so a completion raised inside
            // PreLoadRes itself is caught as well. The address of the local flag serves as the
            // handler's key.
            res->preLoadResComplete.Add(&done, [&done] { done = true; });
            res->PreLoadRes(info);
            // The wait is limited to 2000 frames, about 67 seconds of game time. If the preload
            // has not reported by then, Open carries on all the same.
            for (int i = 0; i < 2000 && !done; ++i) runtime.Step(1.0 / 30);
            // The handler refers to a local variable, so it has to be taken off before that
            // variable goes out of scope.
            res->preLoadResComplete.Remove(&done);
            // The main controller closes the preload's loading view once the battle scene has loaded.
            if (Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance()) {
                ui->CloseView(Zel::UI::LoadingView::PATH);
                ui->CloseView(Zel::UI::ServerWarLoadingView::PREFAB_PATH);
            }
        }
        Engine::SceneObject::Create("1");
        battleObject = Engine::SceneObject::Create("Battle");
        battle = battleObject->AddComponent<BattleProxy>();
        // The proxy receives its set-up before the controller is added and before the next frame
        // runs, so neither can meet a battle without one.
        battle->BattleStartInfo(info);
        controller = battleObject->AddComponent<BattleController>();
        // Recording starts here, after the controller exists. Each message is stored as its full
        // type name, a space and its one-line text form, so tests can compare plain strings.
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
        });
        Record();
    }

    void Record() { RecordFight(*battle, this, log); }

    // Steps 1/30 s frames until the end delegate has fired or the budget is spent.
    bool RunToEnd(int maxFrames = 30 * 600) {
        // The default budget is 18000 frames, ten minutes of game time at scale 1. The check
        // follows the step, so at least one frame runs even if the battle had already ended when
        // the method was called.
        for (int i = 0; i < maxFrames; ++i) {
            runtime.Step(1.0 / 30);
            if (battle->ExecutedBattleEndHandler())
                return true;
        }
        return false;
    }
    // The first argument is the length of a frame in seconds and the second the number of frames:
    // Step(1.0 / 30, 15) is half a second.
    void Step(double seconds, int frames = 1) { runtime.Step(seconds, frames); }
    // Steps 1/30 s frames until the condition holds; false when the budget is spent first.
    template <class Condition>
    bool StepUntil(Condition done, int maxFrames = 30 * 60) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The default of 1800 frames is one minute.
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            runtime.Step(1.0 / 30);
        }
        // The last step of the budget may be the one that fulfils the condition, so it is tested
        // once more after the loop.
        return done();
    }
};

}  // namespace BattleTest
