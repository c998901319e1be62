// Frame overhead of the engine loop: many live components and many waiting tasks.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace {

class Ticker : public Engine::Component {
    ZEL_COMPONENT(Ticker)
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

Engine::Task Waiter() {
    for (;;) co_await Engine::WaitSeconds(0.05);
}

void BM_Frame(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int tasks = static_cast<int>(state.range(1));
    Engine::Runtime rt;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < components; ++i) {
        // Ten components per object under a hundred roots, as views and battle figures nest them.
        static Engine::SceneObject* parent = nullptr;
        if (i % 10 == 0)
            parent = Engine::SceneObject::Create("o" + std::to_string(i));
        tickers.push_back(parent->AddComponent<Ticker>());
    }
    for (int i = 0; i < tasks; ++i)
        tickers[static_cast<size_t>(i) % tickers.size()]->StartCoroutine(Waiter());
    for (auto _ : state) rt.Step(1.0 / 30);
    state.counters["components"] = components;
    state.counters["tasks"] = tasks;
}

BENCHMARK(BM_Frame)->Args({10000, 1000})->Args({1000, 100})->Args({10000, 0})->Unit(benchmark::kMicrosecond);

class Idle : public Engine::Component {
    ZEL_COMPONENT(Idle)
};

// As screens are built: objects six deep, four components in five with no per-frame work of their own.
void BM_FrameNested(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    Engine::Runtime rt;
    Engine::SceneObject* parent = nullptr;
    for (int i = 0; i < components; ++i) {
        if (i % 60 == 0)
            parent = Engine::SceneObject::Create("root" + std::to_string(i));
        else if (i % 10 == 0)
            parent = Engine::SceneObject::Create("o" + std::to_string(i), parent);
        if (i % 5 == 0)
            parent->AddComponent<Ticker>();
        else
            parent->AddComponent<Idle>();
    }
    for (auto _ : state) rt.Step(1.0 / 30);
    state.counters["components"] = components;
}

BENCHMARK(BM_FrameNested)->Arg(10000)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
