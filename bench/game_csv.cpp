// Reading a 10,000-row config table: splitting the text, binding the rows to their class, and the whole
// first-use path of a cached table (file read, split, bind) as a lookup after the caches were cleared.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "game/CSVTable.h"
#include "game/ConfigCacheRegistry.h"
#include "game/FunctionData.h"
#include "game/VipData.h"

namespace {

using namespace Zel::Game;

// Shared by the table builders, the item counts and the looked-up ids, so changing it keeps them
// in step.
constexpr int kRows = 10'000;

// "config/function" with every column filled the way real rows are.
std::string FunctionTable() {
    std::string text =
        "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
        "WordsID,"
        "Words,Reward,SDKID\n";
    // Ids run from 1 to kRows without gaps, which both lookup benchmarks rely on. Row 91, for
    // example, starts "91,1,1,main_atlas,icon_91" and has the reward cell "1:103:910;2:5091:2".
    // Lists inside a cell use semicolons and colons, because a comma would start a new column.
    for (int i = 1; i <= kRows; ++i) {
        text += std::to_string(i) + "," + std::to_string(i % 90) + "," + std::to_string(i % 15) +
                ",main_atlas,icon_" + std::to_string(i) + "," + std::to_string(136000000 + i) + "," +
                std::to_string(i % 2) + ",1,1," + std::to_string(10000 + i) + ",function " +
                std::to_string(i) + ",1:103:" + std::to_string(i * 10) + ";2:" + std::to_string(5000 + i) +
                ":2,7;9\n";
    }
    return text;
}

// "config/vip" rows with four attribute bonus cells each: the heaviest cells the core parses.
std::string VipTable() {
    std::string text = "VipLv,BuyDiamondVal,EliteMapMax,ArenaBattle,BloodyBattle,WorldBossBattle,GuildWar\n";
    for (int i = 0; i < kRows; ++i) {
        // The first entry carries the row number, so the cells differ from row to row, while the
        // four cells within a row are equal.
        const std::string bonus = "4:" + std::to_string(i) + ":10:0.5:0.1;5:20:2:0:0;7:3:1:0.2:0";
        text += std::to_string(i) + "," + std::to_string(i * 100) + ",5," + bonus + "," + bonus + "," +
                bonus + "," + bonus + "\n";
    }
    return text;
}

void BM_SplitTable(benchmark::State& state) {
    // Built before the loop, so making the text is not timed. The table is made inside it, so each
    // pass starts empty and its construction and destruction count.
    const std::string text = FunctionTable();
    for (auto _ : state) {
        CSVTable table;
        benchmark::DoNotOptimize(table.Load("config/function", text));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitTable)->Unit(benchmark::kMillisecond);

void BM_BindFunctionTable(benchmark::State& state) {
    const std::string text = FunctionTable();
    for (auto _ : state) {
        CSVTable table;
        // Binding needs a loaded table, so the split is timed here as well. Subtract the
        // BM_SplitTable figure to get the cost of binding alone.
        table.Load("config/function", text);
        auto rows = table.BindByKey<uint32_t, FunctionData>(FunctionData::Bindings(), FunctionData::KEY);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BindFunctionTable)->Unit(benchmark::kMillisecond);

void BM_BindVipTableWithBonusCells(benchmark::State& state) {
    const std::string text = VipTable();
    for (auto _ : state) {
        CSVTable table;
        table.Load("config/vip", text);
        auto rows = table.BindByKey<uint32_t, VipData>(VipData::Bindings(), VipData::KEY);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BindVipTableWithBonusCells)->Unit(benchmark::kMillisecond);

void BM_FirstLookupFromFile(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto dir = std::filesystem::temp_directory_path() / "zel-bench-game-csv";
    std::filesystem::create_directories(dir / "config");
    // The stream is a temporary that closes at the end of this statement, so the whole table is on
    // disk before the first lookup reads it.
    std::ofstream(dir / "config" / "function.csv", std::ios::binary) << FunctionTable();
    Engine::Resources::Get().contentRoot(dir.string());
    for (auto _ : state) {
        // Without this, only the first pass would read the file. Dropping the rows of the previous
        // pass is part of the measured time.
        ConfigCacheRegistry::ClearAll();
        benchmark::DoNotOptimize(FunctionData::GetFunctionData(kRows / 2));
    }
    // One lookup loads the whole table, so each pass counts as kRows items and compares with the
    // split and bind figures.
    state.SetItemsProcessed(state.iterations() * kRows);
    // Drops the rows read from the temporary folder, so that a later benchmark in this process
    // does not find them cached.
    ConfigCacheRegistry::ClearAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FirstLookupFromFile)->Unit(benchmark::kMillisecond);

void BM_CachedLookup(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto dir = std::filesystem::temp_directory_path() / "zel-bench-game-csv-cached";
    std::filesystem::create_directories(dir / "config");
    std::ofstream(dir / "config" / "function.csv", std::ios::binary) << FunctionTable();
    Engine::Resources::Get().contentRoot(dir.string());
    // Starts from an empty cache, so the first pass of the loop pays for loading the file. That
    // cost is spread over all passes and fades as their number grows.
    ConfigCacheRegistry::ClearAll();
    uint32_t id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FunctionData::GetFunctionData(id));
        // Walks the ids in order and wraps within the table: 9,999 gives 10,000, and 10,000 gives
        // 1. It never yields 0, which has no row.
        id = id % kRows + 1;
    }
    ConfigCacheRegistry::ClearAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CachedLookup);

}  // namespace
