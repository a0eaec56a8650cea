// One frame of the whole game scene on the headless backend, without rendering: the start-up
// chain has run, all nine places are built and automated (so that stores, balances and their
// labels change all the time) and the logic clock moves with the frames. Reports the steady
// frame's time, its share of the 16.7 ms budget and heap allocations per frame.
#include <chrono>
#include <memory>
#include <ostream>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "ScratchDir.h"
#include "app/CommandLine.h"
#include "app/GameStartup.h"
#include "app/TimeGameClock.h"
#include "core/data/CurrencyType.h"
#include "engine/headless/HeadlessEngine.h"
#include "initialization/ServiceHolder.h"
#include "platform/LocalAdNetwork.h"
#include "scene/GameScene.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "ui/BuildConfirmModel.h"
#include "utils/TimeUtils.h"

namespace {

using namespace hb;

constexpr double kFrameBudgetMs = 1000.0 / 60;
// How far the clock and the engine move per frame; equal to the budget above, which only scales
// the result.
constexpr double kFrameMs = 1000.0 / 60;

std::ostream& Quiet() {
    // A stream without a buffer discards what is written to it; being static, it outlives every
    // start-up that holds it.
    static std::ostream none(nullptr);
    return none;
}

// Sets the game up from nothing on each call, as the library may call it again with more
// iterations. Locals are destroyed in reverse, so the data directory, declared first, goes last.
void BM_GameFrame(benchmark::State& state) {
    bench::ScratchDir data;
    CommandLine options;
    options.DataDir = data.Path().string();
    GameStartup startup(options, HEARTBLOOM_ASSETS_DIR, Quiet());
    const double startMs = TimeUtils().Now();
    auto clock = std::make_shared<ManualTimeUtils>(startMs);
    TimeGameClock gameClock(*clock);
    auto headless = std::make_unique<engine::HeadlessEngine>();
    // Declared out here because the start-up callback fills it and the frames need it after Start
    // has returned.
    std::unique_ptr<GameScene> scene;
    if (startup.Start([&] {
            GameStartup::SetClock(clock);
            scene =
                std::make_unique<GameScene>(headless->engine, std::make_shared<TempSpeedupModule>(gameClock));
            return GameStartup::Scene{scene->Root().installer, scene->Root().initializator};
        }) != 0) {
        state.SkipWithError("the start-up chain did not complete");
        return;
    }
    LogicService& logic = *ServiceHolder::Logic();
    logic.CurrencyModule().Receive(CurrencyType::Soft, 1e15);
    // Each place is built, confirmed through the model in place of a player's tap, and only then
    // automated.
    for (const auto& [place, balance] : logic.Balance().Places) {
        logic.Generators().Build(PlaceId(place));
        scene->Root().gui.Get<BuildConfirmModel>()->BuildResult(true);
        logic.Generators().GetGenerator(PlaceId(place)).Automate();
    }

    long long frame = 0;
    const auto step = [&] {
        ++frame;
        // Computed from the frame number, so rounding does not add up: frame 1200 is 20 s after
        // startMs. The clock moves first, so the ad events and the engine step see the new time.
        clock->Set(startMs + static_cast<double>(frame) * kFrameMs);
        startup.AdNetwork().DeliverEvents();
        headless->Step(kFrameMs / 1000);
    };
    for (int warmUp = 0; warmUp < 1200; ++warmUp) {
        step();
    }
    // Taken after the warm-up, so that set-up and the first 1200 frames stay out of the averages.
    const long long first = frame;
    const long long before = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step();
    }
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(frame - first);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / frames;
    // A mean of 2 ms a frame, for example, gives 12 percent.
    state.counters["budget_share_pct"] = elapsedMs / frames / kFrameBudgetMs * 100;
    state.counters["draw_commands"] = static_cast<double>(headless->renderer.LastFrame().commands.size());
    // The scene goes before the engine it was built on, and both before the start-up object.
    scene.reset();
    headless.reset();
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
