// Simulated battle seconds per wall-clock second: six heroes of the demo content against three waves of six
// monsters, with ultimates, combination skills, buffs, both bullet kinds and a passive skill, on the manual
// clock at 30 frames per second, one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "battle/BattleComboController.h"
#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/soldier/ai/BattleActions.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "features/RegisterFeatureComponents.h"
#include "framework/log/MDebug.h"
#include "framework/lua/LuaInterpreter.h"
#include "framework/lua/LuaMgr.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameData.h"
#include "game/SendSeam.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/HeroData.h"

namespace {

namespace Rows = Zel::Battle::Rows;
using Zel::Battle::Model::BattleProxy;
using Zel::Battle::Model::BattleSoldierInfo;
using Zel::Battle::Model::BattleStartInfo;

// The demo content pack: its heroes, skills, buffs, combination skills and the three-wave map 107.
std::string Content() {
    return (std::filesystem::path(ZEL_SOURCE_DIR) / "content").string();
}

// A hero of the demo hero table with all its skills (start, normal, passive, ultimate and every combination
// skill it takes part in) at level 3, and fixed attributes so that the fight lasts several waves.
std::shared_ptr<BattleSoldierInfo> Hero(uint32_t id, float hp, float atk, int32_t slot) {
    auto row = Zel::Hero::Model::HeroData::GetHeroData(id);
    if (!row)
        throw std::runtime_error("battle_sim: hero " + std::to_string(id) + " has no row");
    auto h = std::make_shared<Rows::HeroInfo>();
    h->xmlId = row->id;
    h->FullName = "hero" + std::to_string(id);
    h->level = 10;
    h->eCountry = static_cast<uint32_t>(row->eCountry);
    h->startSkillIdArr = row->startSkillIdArr;
    h->normalSkillIdArr = row->normalSkillIdArr;
    h->specialSkillIdArr = row->specialSkillIdArr;
    h->normalSkillId = row->normalSkillId;
    h->daZhaoId = row->daZhaoId;
    h->baseAtkInterval = row->baseAtkInterval > 0 ? row->baseAtkInterval : 1.0f;
    std::vector<uint32_t> skills = row->skillIdArr;
    for (const auto* list : {&row->startSkillIdArr, &row->normalSkillIdArr})
        skills.insert(skills.end(), list->begin(), list->end());
    if (row->daZhaoId)
        skills.push_back(row->daZhaoId);
    for (uint32_t combo : row->combosSkillIDArr)
        if (auto c = Zel::Hero::Model::ComboSkillData::GetComboSkillData(combo))
            skills.push_back(c->skillID);
    for (uint32_t s : skills)
        if (s && std::none_of(h->skillInfoList.begin(), h->skillInfoList.end(),
                              [s](const auto& e) { return e.first == s; }))
            h->skillInfoList.emplace_back(s, 3);
    Zel::Game::PropertyData pd;
    pd.hpMax = hp;
    pd.basePhyAtk = atk;
    pd.basePhyDef = 25;
    pd.baseSkillDef = 20;
    h->ConfigPD = pd;
    Zel::Game::PropertyData none;
    return std::make_shared<BattleSoldierInfo>(h, none, none, none, none, slot, false);
}

struct Outcome {
    double seconds = 0;
    int32_t waves = 0, ultimates = 0, combos = 0, buffs = 0, won = 0;
};

// Runs one whole six-against-six fight of map 107 (three waves of six) with the combination-skill director
// releasing ultimates and combination skills by itself.
Outcome RunBattle(benchmark::State& state, int32_t seed) {
    state.PauseTiming();
    Engine::Runtime runtime;
    GameBase::Core::LuaInterpreter::Shutdown();
    Engine::Resources::Get().contentRoot(Content());
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Zel::Game::GameData::SetGameData(nullptr);
    Zel::Battle::Soldier::AI::AdjustPos::BODY_SIZE = 1.5f;
    Engine::SceneObject* managers = Engine::SceneObject::Create("Managers");
    Engine::SceneObject::DontDestroyOnLoad(managers);
    managers->AddComponent<GameBase::Core::LuaMgr>();
    auto* res = managers->AddComponent<Zel::Battle::BattleResMgr>();
    runtime.Step(1.0 / 30);
    auto info = std::make_shared<BattleStartInfo>();
    info->mapData = Rows::MapData::GetMapData(107);
    if (!info->mapData)
        throw std::runtime_error("battle_sim: map 107 has no row");
    info->eMapSubType = info->mapData->mapSubType;
    info->battleMapData = Zel::Battle::Model::BattleMapData::Load(info->mapData->battleMapFile);
    info->randomSeed = seed;
    info->mySoldierInfoList = {Hero(101, 9000, 260, 0), Hero(102, 9500, 220, 1), Hero(103, 7000, 200, 2),
                               Hero(104, 8000, 240, 3), Hero(106, 6500, 250, 4), Hero(107, 6000, 230, 5)};
    bool loaded = false;
    res->preLoadResComplete.Add(&loaded, [&loaded] { loaded = true; });
    res->PreLoadRes(info);
    while (!loaded) runtime.Step(1.0 / 30);
    Engine::SceneObject::Create("1");
    Engine::SceneObject* battleObject = Engine::SceneObject::Create("Battle");
    auto* battle = battleObject->AddComponent<BattleProxy>();
    battle->BattleStartInfo(info);
    battleObject->AddComponent<Zel::Battle::Controller::BattleController>();
    auto* director = battleObject->AddComponent<Zel::Battle::Controller::BattleComboController>();
    Outcome out;
    battle->stageStartHandler.Add(&out, [&out](int32_t, int32_t) { ++out.waves; });
    director->playDaZhaoAction.Add(&out, [&out](Zel::Battle::Soldier::SoldierInstance*) { ++out.ultimates; });
    battle->changeBuffEffectHandler.Add(&out,
                                        [&out](Zel::Battle::Soldier::SoldierInstance*) { ++out.buffs; });
    director->playComboSkillActoin.Add(&out, [&out](bool) { ++out.combos; });
    Zel::Game::SendSeam quiet([](const google::protobuf::Message&) {});
    state.ResumeTiming();
    int frames = 0;
    while (!battle->ExecutedBattleEndHandler() && frames < 30 * 1200) {
        runtime.Step(1.0 / 30);
        ++frames;
    }
    state.PauseTiming();
    out.seconds = frames / 30.0;
    out.won = battle->StarNum() > 0 ? 1 : 0;
    return out;
}

void BM_BattleSixAgainstSix(benchmark::State& state) {
    GameBase::MDebug::enableLog = false;
    // As the client does at start: the battle's fly texts and other parts are layouts of these components.
    Zel::Features::RegisterFeatureComponents();
    Outcome total;
    int32_t seed = 1;
    int64_t battles = 0;
    for (auto _ : state) {
        Outcome o = RunBattle(state, seed++);
        total.seconds += o.seconds;
        total.waves += o.waves;
        total.ultimates += o.ultimates;
        total.combos += o.combos;
        total.buffs += o.buffs;
        total.won += o.won;
        ++battles;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(battles);
    state.counters["battle_s"] = total.seconds / n;
    state.counters["waves"] = total.waves / n;
    state.counters["ultimates"] = total.ultimates / n;
    state.counters["combos"] = total.combos / n;
    state.counters["won"] = total.won / n;
    state.counters["sim_seconds_per_second"] = benchmark::Counter(total.seconds, benchmark::Counter::kIsRate);
    state.counters["buffs"] = total.buffs / n;
    // Twelve fighters on the field at a time: the wall time of one fighter's simulated second.
    state.counters["s_per_fighter_second"] =
        benchmark::Counter(total.seconds * 12, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// Several battles per figure: run with --benchmark_min_time=3 or more.
BENCHMARK(BM_BattleSixAgainstSix)->Unit(benchmark::kMillisecond);
