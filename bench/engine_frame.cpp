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
        if (i % 10 == 0) parent = Engine::SceneObject::Create("o" + std::to_string(i));
        tickers.push_back(parent->AddComponent<Ticker>());
    }
    for (int i = 0; i < tasks; ++i) tickers[static_cast<size_t>(i) % tickers.size()]->StartCoroutine(Waiter());
    for (auto _ : state) rt.Step(1.0 / 30);
    state.counters["components"] = components;
    state.counters["tasks"] = tasks;
}

BENCHMARK(BM_Frame)->Args({10000, 1000})->Args({1000, 100})->Args({10000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
