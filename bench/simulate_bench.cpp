// The balance simulator's speed: a new game of the shipped content played for 30 game days by
// each scripted player on the jumping clock, start-up included. The counter game_s_per_cpu_s is
// the figure to report for the active player; it must stay at 100,000 or more.
#include <ctime>

#include <benchmark/benchmark.h>

#include "core/log/Logger.h"
#include "tools/BalanceSimulation.h"
#include "tools/PacingRecorder.h"
#include "tools/ScratchFolder.h"

namespace {

using namespace hb;

constexpr double kDays = 30;

void Simulate(benchmark::State& bench, PlayerKind player) {
    const Logger::Sink previous = Logger::SetSink([](LogLevel, std::string_view) {});
    double gameSec = 0;
    double cpuSec = 0;
    for (auto _ : bench) {
        const ScratchFolder data;
        BalanceSimulation::Options options;
        options.player = player;
        options.seconds = kDays * 86400;
        options.assets = HEARTBLOOM_ASSETS_DIR;
        options.dataDir = data.Path();
        PacingRecorder recorder(nullptr, nullptr, options.startMs);
        BalanceSimulation simulation(options, recorder);
        const std::clock_t start = std::clock();
        simulation.Start();
        simulation.Play();
        cpuSec += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        gameSec += recorder.Report().playedSec;
    }
    bench.counters["game_s_per_cpu_s"] = gameSec / cpuSec;
    Logger::SetSink(previous);
}

BENCHMARK_CAPTURE(Simulate, Active, PlayerKind::Active)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Simulate, NoAds, PlayerKind::NoAds)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Simulate, Idle, PlayerKind::Idle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
