/*
 * Times three engine operations on their own: stepping many tweens, copying a template and
 * dispatching a signal. The first two need a running engine, made before any object; the signal is
 * used without one.
 */
#include "core/signals/the_signals.hpp"
#include "engine/assets/assets.hpp"
#include "engine/prelude.hpp"
#include "workload.hpp"

namespace {

using namespace engine;

void tween_step_1000(benchmark::State& state) {
    bench::Engine running;
    for (int i = 0; i < 1000; ++i)
        tween::Move(SceneObject::Create("Mover").transform(), {i, 1, 2}, 3)
            .Repeat(Tween::forever, LoopType::BackAndForth);
    // The tweens repeat forever, so each step still has all 1000 to move.
    for (auto _ : state) running.runtime.Step(bench::frame);
}
BENCHMARK(tween_step_1000)->Apply(bench::Median)->Unit(benchmark::kMicrosecond);

void instantiate_20(benchmark::State& state) {
    bench::Engine running;
    const SceneObject& source = assets().LoadTemplate("templates/twenty");
    constexpr int copiesAtOnce = 100;
    // Each pass counts as 100 iterations, so the time printed is for one copy. Unloading is left
    // out of it and keeps copies from piling up between passes.
    while (state.KeepRunningBatch(copiesAtOnce)) {
        for (int i = 0; i < copiesAtOnce; ++i) Instantiate(source);
        state.PauseTiming();
        scene().Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(instantiate_20)->Apply(bench::Median)->Unit(benchmark::kMicrosecond);

struct Listener : Object {
    // Unsigned, because a sum over any number of dispatches may wrap, which is undefined for int.
    void Add(int amount) { total += static_cast<unsigned>(amount); }

    unsigned total = 0;
};

void signal_dispatch_8(benchmark::State& state) {
    core::TheSignal<int> signal;
    std::array<Listener, 8> listeners;
    for (Listener& listener : listeners) signal.On({&listener, &Listener::Add});
    for (auto _ : state) signal.Dispatch(1);
    benchmark::DoNotOptimize(listeners.back().total);
}
BENCHMARK(signal_dispatch_8)->Apply(bench::Median)->Unit(benchmark::kNanosecond);

}  // namespace
