// Costs of the object model's hot paths: event dispatch, pool slots against the
// heap, and reading a handle.

#include <benchmark/benchmark.h>

#include <memory>
#include <new>
#include <vector>

#include "audio/AudioScatter.h"
#include "core/Component.h"
#include "core/EventSys.h"
#include "core/MemoryManager.h"
#include "core/Object.h"

namespace QX {
namespace {

// Each benchmark builds its own objects ahead of its loop, so the cases share no state and can run
// in any order. Counter serves as the event listener and as the target of the handle cases; adding
// up dt gives its handler a result that can be observed. The pool and heap cases form a pair: both
// build the same number of components, then destroy them in the order they were made.
class Counter : public Component, public HandleFuncs<Counter> {
public:
    void OnLogicUpdate(const LogicUpdateEvent* e) { total += e->dt; }
    float total = 0;
};

void BM_DispatchTo1000Listeners(benchmark::State& state) {
    constexpr int listeners = 1000;
    Object owner;
    Object holder;
    // Declared after owner and holder, so the counters are destroyed before both. Holding them by
    // pointer keeps their addresses fixed while the vector grows, which the connections rely on.
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < listeners; ++i) {
        counters.push_back(std::make_unique<Counter>());
        counters.back()->SetOwner(holder.GetHandle());
        owner.Connect(counters.back().get(), &Counter::OnLogicUpdate);
    }
    LogicUpdateEvent event;
    event.dt = 1.0f;
    for (auto _ : state)
        owner.Dispatch(&event);
    benchmark::DoNotOptimize(counters[0]->total);
    // The inverted rate is seconds per listener call: 1,000 dispatches in 2 ms are 1,000,000
    // calls, so 2 ns each.
    state.counters["per_listener"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * listeners,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DispatchTo1000Listeners);

constexpr int componentCount = 100000;

void BM_Pool100000Components(benchmark::State& state) {
    // The pool outlives the loop, so later iterations start with the blocks that earlier ones gave
    // back.
    Memory::Manager<AudioScatter, sizeof(AudioScatter), 30, true> pool;
    std::vector<AudioScatter*> live(componentCount);
    for (auto _ : state) {
        for (AudioScatter*& c : live)
            c = new (pool.getInstance_kek()) AudioScatter;
        for (AudioScatter* c : live) {
            // Placement new leaves the destructor to be called by hand, and it must run before the
            // block goes back.
            c->~AudioScatter();
            pool.deleteblock(c);
        }
        benchmark::ClobberMemory();
    }
    // One item is a whole lifetime, construction and destruction together.
    state.SetItemsProcessed(state.iterations() * componentCount);
}
BENCHMARK(BM_Pool100000Components)->Unit(benchmark::kMicrosecond);

void BM_NewDelete100000Components(benchmark::State& state) {
    std::vector<AudioScatter*> live(componentCount);
    for (auto _ : state) {
        for (AudioScatter*& c : live)
            c = new AudioScatter;
        for (AudioScatter* c : live)
            delete c;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * componentCount);
}
BENCHMARK(BM_NewDelete100000Components)->Unit(benchmark::kMicrosecond);

void BM_HandleDereference(benchmark::State& state) {
    Counter counter;
    const auto handle = counter.GetHandle();
    for (auto _ : state) {
        benchmark::DoNotOptimize(handle);
        benchmark::DoNotOptimize(handle->total);
    }
}
BENCHMARK(BM_HandleDereference);

void BM_HandleCopyAndRelease(benchmark::State& state) {
    Counter counter;
    const auto handle = counter.GetHandle();
    for (auto _ : state) {
        // The copy dies at the end of each pass, while the outer handle stays alive, so no pass
        // releases the last handle.
        auto copy = handle;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_HandleCopyAndRelease);

}  // namespace
}  // namespace QX

BENCHMARK_MAIN();
