// Simulated battle seconds per wall-clock second: six heroes of the demo content against three waves of six
// monsters, with ultimates, combination skills, buffs, both bullet kinds and a passive skill, on the manual
// clock at 30 frames per second, one core.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/DemoFight.h"
#include "features/RegisterFeatureComponents.h"
#include "framework/log/MDebug.h"
#include "game/SendSeam.h"

namespace {

struct Outcome {
    double seconds = 0;
    int32_t waves = 0, ultimates = 0, combos = 0, buffs = 0, won = 0;
};

// The timed part, a function of its own so that a profiler can count the fight alone:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*StepFight*'
[[gnu::noinline]] int StepFight(DemoFight::Fight& fight) {
    return fight.RunToEnd();
}

Outcome RunBattle(benchmark::State& state, int32_t seed) {
    state.PauseTiming();
    Outcome out;
    {
        DemoFight::Fight fight(DemoFight::ContentRoot(ZEL_SOURCE_DIR), seed);
        fight.battle->stageStartHandler.Add(&out, [&out](int32_t, int32_t) { ++out.waves; });
        fight.director->playDaZhaoAction.Add(
            &out, [&out](Zel::Battle::Soldier::SoldierInstance*) { ++out.ultimates; });
        fight.battle->changeBuffEffectHandler.Add(
            &out, [&out](Zel::Battle::Soldier::SoldierInstance*) { ++out.buffs; });
        fight.director->playComboSkillActoin.Add(&out, [&out](bool) { ++out.combos; });
        Zel::Game::SendSeam quiet([](const google::protobuf::Message&) {});
        state.ResumeTiming();
        const int frames = StepFight(fight);
        state.PauseTiming();
        out.seconds = frames * DemoFight::FRAME;
        out.won = fight.battle->StarNum() > 0 ? 1 : 0;
    }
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
