/*
 * Measures the game under a heavy load: its logic, its drawing and the loading of a level.
 * BusyShop brings the game to that state once per run, and its Step then advances one frame with
 * the boost kept on. TimeBusyMinute and DrawBusyShop share the loops, while the workloads turn
 * their results into a time or a counter.
 */
#include <chrono>
#include <numeric>

#include "bot/bot.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/level/game_level.hpp"
#include "kit/currencies/currency_model.hpp"
#include "kit/popups/base_popup.hpp"
#include "platform/window.hpp"
#include "workload.hpp"

namespace {

using namespace game;

/// The real game in its last level, with everything bought by the bot from a bottomless wallet.
class BusyShop {
public:
    // The save has to be written before Launch, which is given the same folder.
    BusyShop() {
        _saves.Write("Saves/CrossLevel/Default.save", R"({"CurrentLevel": 1000})");
        _runtime = bot::Launch({support::SourceFolder() / "assets", _saves.path()});

        bot::Bot bot;
        bot.PlayUntil([&] { return bot.stage() != nullptr; }, "the shop to open");
        const bot::Stage& stage = *bot.stage();
        bot.PlayUntil(
            [&] {
                // Checked again and again while the bot plays, so spending cannot drain the wallet
                // for long.
                if (stage.wallet->amount() < 1e18f) stage.wallet->SetNewAmount(1e18f);
                const auto isBoost = [](const bot::Offer& offer) { return offer.kind == bot::Goods::Boost; };
                // An empty list of offers passes too, so the boxes must also be gone.
                return std::ranges::all_of(stage.offers(), isBoost) && stage.boxes().empty();
            },
            "everything but boosts to be bought");
        for (const auto& popup : stage.popups) popup->Hide();
        _booster = stage.booster;
        // Five seconds of game time pass here, outside the measurement.
        for (int i = 0; i < 300; ++i) Step();
    }

    /// One boosted frame.
    void Step(const Action& draw = {}) {
        // Pressed again whenever the boost has run out, so that measured frames are comparable.
        if (!_booster->isBoosted()) _booster->button().onClick.Dispatch();
        if (_booster->level->completed()) throw std::logic_error("the level ended while it was measured");
        _runtime->Step(bench::frame, draw);
    }

private:
    // Members are destroyed from the last to the first, so the folder outlives the runtime that
    // uses it.
    support::TemporaryFolder _saves;
    std::unique_ptr<Runtime> _runtime;
    Ref<SpeedBooster> _booster;
};

/// The length of each frame of one undrawn minute.
std::vector<double> TimeBusyMinute(benchmark::State& state) {
    // Built before the loop, so the long purchase phase is not in the frame times.
    BusyShop shop;
    std::vector<double> microseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shop.Step();
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return microseconds;
}

void logic_frame_busy(benchmark::State& state) {
    const auto frames = TimeBusyMinute(state);
    // The mean frame. It goes into a counter, since the reporter prints counters in place of the
    // time.
    state.counters["us"] = std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
}
BENCHMARK(logic_frame_busy)->Repetitions(9)->Iterations(3600);

void logic_frame_worst(benchmark::State& state) {
    // Only the slowest of the 3600 frames counts: 20000 microseconds give 20 ms.
    state.counters["ms"] = std::ranges::max(TimeBusyMinute(state)) / 1000;
}
BENCHMARK(logic_frame_worst)->Repetitions(9)->Iterations(3600);

/// Returns the most draw calls that one frame took.
int DrawBusyShop(benchmark::State& state) {
    platform::Window window({540, 960});
    // Otherwise the wait for the display would be timed along with the frame.
    window.SetWaitsForDisplay(false);
    BusyShop shop;

    const Action draw{&window, &platform::Window::Draw};
    for (int i = 0; i < 60; ++i) shop.Step(draw);
    int calls = 0;
    for (auto _ : state) {
        shop.Step(draw);
        calls = std::max(calls, window.drawCalls());
    }
    return calls;
}

void frame_game_busy(benchmark::State& state) {
    // The count is dropped and no counter set, so the reporter prints the time per frame.
    DrawBusyShop(state);
}
BENCHMARK(frame_game_busy)->Repetitions(5)->Iterations(180)->Unit(benchmark::kMillisecond);

void draw_calls_busy(benchmark::State& state) {
    state.counters["calls"] = DrawBusyShop(state);
}
BENCHMARK(draw_calls_busy)->Iterations(180);

/// From the request until the new scene has run its first frame.
void level_load(benchmark::State& state) {
    BusyShop shop;
    // Processor time of the whole process, so time spent waiting is not counted. With 10 loads in
    // 2 seconds the counter says 200 ms.
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        Service<SceneLoader>().Load("GameScene");
        Runtime::current().Step(bench::frame);
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["ms"] = 1000 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(level_load)->Repetitions(5)->Iterations(10);

}  // namespace
