// One headless frame over the 500-object scene (bench/FrameBenchScene.h): layout, drawing into
// the draw list, one pointer moving over the grid (ray-cast and enter/exit), 500 update
// callbacks and 100 tweens; once flat on the canvas and once under 12 nested panels. Counts
// heap allocations per frame through a replaced operator new; a steady frame should make none.
// The nested run also reports its time against the flat run of the same program run.
#include <chrono>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameBenchScene.h"
#include "engine/headless/HeadlessEngine.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;

/// The pointer's place in frame `frame`: a sweep over the grid that repeats every 600 frames.
hb::Vec2 PointerAt(long long frame) {
    const long long step = frame % 600;
    return {static_cast<float>((step * 9) % 540), static_cast<float>((step * 37) % 960)};
}

/// Milliseconds per flat frame, kept from the flat run for the nested run's ratio.
double flatFrameMs = 0;

void BM_HeadlessFrame500(benchmark::State& state) {
    const auto nestedPanels = static_cast<int>(state.range(0));
    hb::engine::HeadlessEngine headless;
    bench::FrameBenchScene scene(headless.engine, nestedPanels);
    // Warm-up over two sweeps: buffers, pointer data and hit lists reach their steady size.
    long long frame = 0;
    for (; frame < 1200; ++frame) {
        headless.platform.MoveMouse(PointerAt(frame));
        headless.Step(1.0 / 60);
    }
    const long long first = frame;
    const long long before = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        headless.platform.MoveMouse(PointerAt(frame));
        headless.Step(1.0 / 60);
        ++frame;
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(frame - first);
    const double frameMs = elapsedMs / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
    state.counters["draw_commands"] = static_cast<double>(headless.renderer.LastFrame().commands.size());
    state.counters["budget_share_pct"] = frameMs / kFrameBudgetMs * 100;
    if (nestedPanels == 0) {
        flatFrameMs = frameMs;
    } else if (flatFrameMs > 0) {
        state.counters["vs_flat"] = frameMs / flatFrameMs;
    }
}
// Flat first: the nested run compares itself with it.
BENCHMARK(BM_HeadlessFrame500)->ArgName("nested_panels")->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
