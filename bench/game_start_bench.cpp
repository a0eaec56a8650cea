// Cold start of the game, each time on a fresh data directory (a new player): the headless
// start-up chain alone (the platform pieces and the ten start-up tasks on a scene without
// screens) against the windowed game up to its first presented frame (the SDL window with its
// fonts and SVG art, the whole game scene, the same chain, one frame drawn and presented). Run
// under `xvfb-run -a` or with SDL_VIDEODRIVER=dummy; the windowed run reports its time against
// the headless one as vs_headless.
#include <chrono>
#include <memory>
#include <ostream>

#include <benchmark/benchmark.h>

#include "ScratchDir.h"
#include "app/CommandLine.h"
#include "app/FrameTimeUtils.h"
#include "app/GameStartup.h"
#include "app/GameWindow.h"
#include "app/TimeGameClock.h"
#include "engine/headless/HeadlessEngine.h"
#include "scene/GameRoot.h"
#include "scene/GameScene.h"
#include "services/logic/TempSpeedupModule.h"
#include "utils/TimeUtils.h"

namespace {

using namespace hb;

// Where a failed start would say why; a start that fails stops the benchmark instead.
std::ostream& Quiet() {
    static std::ostream none(nullptr);
    return none;
}

/// The headless game's start: the chain on a headless engine with the scene's Game object.
struct HeadlessStart {
    explicit HeadlessStart(const CommandLine& options) : startup(options, HEARTBLOOM_ASSETS_DIR, Quiet()) {
        exitCode = startup.Start([this] {
            GameStartup::SetClock(clock);
            const GameRoot root =
                GameRoot::Build(headless->engine.GetScene(), std::make_shared<TempSpeedupModule>(gameClock));
            return GameStartup::Scene{root.installer, root.initializator};
        });
    }
    ~HeadlessStart() { headless.reset(); }  // the scene's models before the services

    GameStartup startup;
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(TimeUtils().Now());
    TimeGameClock gameClock{*clock};
    std::unique_ptr<engine::HeadlessEngine> headless = std::make_unique<engine::HeadlessEngine>();
    int exitCode = 0;
};

/// The windowed game's start, up to its first frame on screen.
struct WindowedStart {
    explicit WindowedStart(const CommandLine& options)
        : startup(options, HEARTBLOOM_ASSETS_DIR, Quiet()),
          window(options, "game_start_bench", HEARTBLOOM_ASSETS_DIR) {
        exitCode = startup.Start([this] {
            GameStartup::SetClock(clock);
            scene = std::make_unique<GameScene>(window.GetEngine(),
                                                std::make_shared<TempSpeedupModule>(gameClock));
            return GameStartup::Scene{scene->Root().installer, scene->Root().initializator};
        });
        window.GetEngine().RunFrame();
    }
    ~WindowedStart() { scene.reset(); }

    GameStartup startup;
    GameWindow window;
    std::shared_ptr<FrameTimeUtils> clock =
        std::make_shared<FrameTimeUtils>(TimeUtils().Now(), window.GetEngine());
    TimeGameClock gameClock{*clock};
    std::unique_ptr<GameScene> scene;
    int exitCode = 0;
};

/// Times one Start an iteration (its end is not timed); returns the mean in milliseconds.
template <class Start>
double TimeStarts(benchmark::State& state, CommandLine options) {
    double totalMs = 0;
    for (auto _ : state) {
        bench::ScratchDir data;
        options.DataDir = data.Path().string();
        const auto begin = std::chrono::steady_clock::now();
        const auto start = std::make_unique<Start>(options);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        totalMs += ms;
        state.SetIterationTime(ms / 1000);
        if (start->exitCode != 0) {
            state.SkipWithError("the start-up chain did not complete");
            break;
        }
    }
    const double meanMs = totalMs / static_cast<double>(state.iterations());
    state.counters["start_ms"] = meanMs;
    return meanMs;
}

/// Milliseconds per headless start, kept for the windowed run's ratio.
double headlessStartMs = 0;

void BM_HeadlessStartupChain(benchmark::State& state) {
    headlessStartMs = TimeStarts<HeadlessStart>(state, {});
}
BENCHMARK(BM_HeadlessStartupChain)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

void BM_WindowedColdStart(benchmark::State& state) {
    CommandLine options;
    options.Frames = 1;  // the window's clock follows its frames, which never wait
    const double windowedMs = TimeStarts<WindowedStart>(state, options);
    if (headlessStartMs > 0) {
        state.counters["vs_headless"] = windowedMs / headlessStartMs;
    }
}
BENCHMARK(BM_WindowedColdStart)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
