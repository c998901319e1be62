// Simulated battle seconds per wall-clock second: six heroes against six monsters, on the manual clock at
// 30 frames per second, one core. The fixtures of the battle tests are the content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/soldier/ai/BattleActions.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "game/SendSeam.h"

namespace {

namespace Rows = Zel::Battle::Rows;
using Zel::Battle::Model::BattleProxy;
using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Model::BattleStartInfo;

std::string Fixtures() {
    return (std::filesystem::path(ZEL_SOURCE_DIR) / "tests/fixtures/battle").string();
}

std::shared_ptr<BattleSoldierInfo> Hero(const char* name, uint32_t skill, float hp, float atk, int32_t slot) {
    auto h = std::make_shared<Rows::HeroInfo>();
    h->FullName = name;
    h->level = 10;
    h->normalSkillIdArr = {skill};
    h->normalSkillId = skill;
    h->skillInfoList = {{skill, 1}};
    Zel::Game::PropertyData pd;
    pd.hpMax = hp;
    pd.basePhyAtk = atk;
    pd.basePhyDef = 25;
    pd.baseSkillDef = 20;
    h->ConfigPD = pd;
    Zel::Game::PropertyData none;
    return std::make_shared<BattleSoldierInfo>(h, none, none, none, none, slot, false);
}

// Runs one whole six-against-six battle; returns the simulated seconds it took.
double RunBattle(benchmark::State& state, int32_t seed) {
    state.PauseTiming();
    Engine::Runtime runtime;
    GameBase::Core::LuaInterpreter::Shutdown();
    Engine::Resources::Get().contentRoot(Fixtures());
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::Game::GameData::SetGameData(nullptr);
    Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE = 1.5f;
    Engine::SceneObject* managers = Engine::SceneObject::Create("Managers");
    Engine::SceneObject::DontDestroyOnLoad(managers);
    managers->AddComponent<GameBase::Core::LuaMgr>();
    auto* res = managers->AddComponent<Zel::Battle::BattleResMgr>();
    runtime.Step(1.0 / 30);
    auto info = std::make_shared<BattleStartInfo>();
    info->mapData = Rows::MapData::GetMapData(105);
    if (!info->mapData)
        throw std::runtime_error("battle_sim: map 105 has no row");
    info->eMapSubType = info->mapData->mapSubType;
    info->battleMapData = Zel::Battle::Model::BattleMapData::Load(info->mapData->battleMapFile);
    info->randomSeed = seed;
    info->mySoldierInfoList = {Hero("blade", 1001, 3200, 95, 0),  Hero("shield", 1001, 4000, 70, 1),
                               Hero("spear", 1001, 3000, 100, 2), Hero("archer", 1002, 2200, 85, 3),
                               Hero("healer", 1003, 2000, 60, 4), Hero("bow", 1002, 2200, 85, 5)};
    bool loaded = false;
    res->preLoadResComplete.Add(&loaded, [&loaded] { loaded = true; });
    res->PreLoadRes(info);
    while (!loaded) runtime.Step(1.0 / 30);
    Engine::SceneObject::Create("1");
    Engine::SceneObject* battleObject = Engine::SceneObject::Create("Battle");
    auto* battle = battleObject->AddComponent<BattleProxy>();
    battle->BattleStartInfo(info);
    battleObject->AddComponent<Zel::Battle::Controller::BattleController>();
    Zel::Game::SendSeam quiet([](const google::protobuf::Message&) {});
    state.ResumeTiming();
    int frames = 0;
    while (!battle->ExecutedBattleEndHandler() && frames < 30 * 1200) {
        runtime.Step(1.0 / 30);
        ++frames;
    }
    state.PauseTiming();
    state.counters["battle_s"] = frames / 30.0;
    state.counters["won"] = battle->StarNum() > 0 ? 1 : 0;
    return frames / 30.0;
}

void BM_BattleSixAgainstSix(benchmark::State& state) {
    GameBase::MDebug::enableLog = false;
    double simulated = 0;
    int32_t seed = 1;
    for (auto _ : state) {
        simulated += RunBattle(state, seed++);
        state.ResumeTiming();
    }
    state.counters["sim_seconds_per_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

}  // namespace

// Several battles per figure: run with --benchmark_min_time=3 or more.
BENCHMARK(BM_BattleSixAgainstSix)->Unit(benchmark::kMillisecond);
