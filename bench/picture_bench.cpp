/*
 * Measures the engine drawing a grid of cubes, once as time per frame and once as peak memory.
 * BuildPicture fills the freshly loaded scene, and both workloads run the same frames, the second
 * through the first.
 */
#include <sys/resource.h>

#include "engine/assets/assets.hpp"
#include "engine/prelude.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_loader.hpp"
#include "platform/window.hpp"
#include "workload.hpp"

namespace {

using namespace engine;

void BuildPicture() {
    constexpr int side = 48;
    // A reference into the template, which is looked up once and then copied for each cell.
    const auto& cube = *assets().LoadTemplate("templates/cube").FindOwn<MeshRenderer>();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec2 cell = Vec2(column, row) + 0.5f;
            PropertyBlock block;
            // Red grows with the column and green with the row, while blue is random, so cubes
            // differ in colour.
            block.SetColor("_AlbedoColor", {cell.x / side, cell.y / side, Random::Range(0.0f, 1.0f)});
            Instantiate(cube, {.position = Vec3(cell - side / 2.0f, 0)}).SetPropertyBlock(block);
        }
    }
}

/// Whole frames in a window: 48 x 48 lit, separately coloured cubes that fill its width.
void frame_picture_2304(benchmark::State& state) {
    platform::Window window({540, 960});
    window.SetWaitsForDisplay(false);
    bench::Engine running;
    window.ReportSize();
    Service<SceneLoader>().Load("Picture");
    BuildPicture();

    const Action draw{&window, &platform::Window::Draw};
    // Five frames go by untimed, so the work of the first ones stays out of the result.
    for (int i = 0; i < 5; ++i) running.runtime.Step(bench::frame, draw);
    for (auto _ : state) running.runtime.Step(bench::frame, draw);
}
BENCHMARK(frame_picture_2304)->Repetitions(9)->Iterations(60)->Unit(benchmark::kMillisecond);

void frame_picture_rss(benchmark::State& state) {
    frame_picture_2304(state);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kilobytes. It is the peak of the whole process, so workloads that ran earlier
    // in it count too.
    state.counters["MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(frame_picture_rss)->Iterations(200);

}  // namespace
