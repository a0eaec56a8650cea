// One steady-state frame of the game logic: a scheduler pass over nine built, automated
// generators on 100 ms cycles, then the click speed-up's fixed-step trim and its late-frame
// recomputation of the income (asked for on every frame, the worst case). Targets: no heap
// allocation once running (counted here through a replaced operator new) and under 1% of a
// 16.7 ms frame.
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "NoRewards.h"
#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/log/Logger.h"
#include "services/ads/DummyAdService.h"
#include "services/logic/BoostsModule.h"
#include "services/logic/CurrencyModule.h"
#include "services/logic/GeneratorsModule.h"
#include "services/logic/IGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/shop/IRewardsModule.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace {

using namespace hb;

constexpr double kStart = 1'766'400'000'000;
constexpr double kFrameMs = 17;  // a 60 Hz frame in whole milliseconds
constexpr int kWarmUpFrames = 1000;

class FrameClock : public IGameClock {
public:
    float Time() const override { return seconds; }
    float seconds = 0;
};

BalanceData FrameBalance() {
    BalanceData balance;
    for (int place = 1; place <= 9; ++place) {
        PlaceBalanceData data;
        data.IncomeAmount = 10.0 * place;
        data.IncomeFactor = 1;
        data.IncomeTime = 0.1;
        balance.Places.emplace("place" + std::to_string(place), data);
    }
    balance.Common.LevelToIncrease = 100;
    balance.Common.UpTimeLess = 25;
    balance.Common.UpTimeGreater = 200;
    return balance;
}

void BM_LogicFrame(benchmark::State& bench) {
    Logger::SetQuiet(true);
    ManualTimeUtils time{kStart};
    Scheduler::Reset();
    Scheduler::Init(time);
    const BalanceData balance = FrameBalance();
    auto state = PlayerState::CreateNew(balance, 10, 0, 0);
    for (auto entry = state->Generators.begin(); entry != state->Generators.end(); ++entry) {
        entry.value().IsActive = true;
        entry.value().IsAutomated = true;
        entry.value().LastCollectTime = kStart;
    }
    FrameClock clock;
    DummyAdService ads;
    CurrencyModule wallet(balance.Common.DefaultMaxIncome);
    BoostsModule boosts(balance, time);
    NoRewards rewards;
    TempSpeedupModule speedup(clock);
    GeneratorsModule generators(balance, state, wallet, boosts, time, rewards, speedup);
    generators.Init(state);
    wallet.Init(state);
    boosts.Init(state);
    generators.SimulateTo(kStart);
    generators.StartProduce();
    speedup.Inject(ads, wallet, boosts);
    speedup.Start();
    Scheduler::Start();

    const auto frame = [&] {
        time.Advance(kFrameMs);
        clock.seconds += static_cast<float>(kFrameMs / 1000);
        Scheduler::DoUpdate();
        speedup.FixedUpdate();
        speedup.NeedRecalculate();
        speedup.LateUpdate();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    const long long allocationsBefore = bench::Allocations();
    for (auto _ : bench) {
        frame();
    }
    const long long allocations = bench::Allocations() - allocationsBefore;
    bench.counters["allocations"] = static_cast<double>(allocations);
    bench.counters["setupAllocations"] = static_cast<double>(allocationsBefore);  // shows the count works
    bench.counters["stored"] = generators.GetGenerator(PlaceId("place1")).Stored().Value();
    if (allocations != 0) {
        bench.SkipWithError("a steady frame allocated");
    }
    Scheduler::Reset();
    Logger::SetQuiet(false);
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
