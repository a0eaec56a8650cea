// Offline catch-up at start-up: LogicService::SetState of a state whose nine built, automated
// places and ten timed boosts (all ended during the absence) were left `absence` ago, against a
// loop that advances the same generators cycle by cycle over the same absence, segment by
// segment between the boost ends. The catch-up must stay under 100 us at any absence length;
// the ratio of the two times at 30 days is the figure to report. Both report the income gained
// (`gained`); the cycle-by-cycle run fails when the catch-up's total for the same absence differs.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "NoRewards.h"
#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "core/data/ShopData.h"
#include "core/log/Logger.h"
#include "services/ads/DummyAdService.h"
#include "services/logic/BoostsModule.h"
#include "services/logic/CurrencyModule.h"
#include "services/logic/GeneratorsModule.h"
#include "services/logic/IGameClock.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/shop/IRewardsModule.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace {

using namespace hb;

constexpr double kNow = 1'766'400'000'000;
constexpr double kDayMs = 86'400'000;
constexpr int kPlaces = 9;
constexpr int kBoosts = 10;
constexpr double kBoostSeconds = 3600;
// The catch-up and the cycle-by-cycle totals may differ by this share of the total at most.
constexpr double kTotalTolerance = 1e-9;

class StillGameClock : public IGameClock {
public:
    float Time() const override { return 0; }
};

std::string Place(int index) { return "place" + std::to_string(index + 1); }

// Place k: a cycle of k seconds at level 10; boost i doubles the income of one place and
// speeds another up by half for an hour.
BalanceData OfflineBalance() {
    BalanceData balance;
    for (int place = 0; place < kPlaces; ++place) {
        PlaceBalanceData data;
        data.Price = 100;
        data.IncomeAmount = 10.0 * (place + 1);
        data.IncomeFactor = 1;
        data.IncomeTime = place + 1;
        balance.Places.emplace(Place(place), data);
    }
    for (int boost = 0; boost < kBoosts; ++boost) {
        BoostBalanceData data;
        data.Duration = kBoostSeconds;
        data.RateMultiplier.emplace(Place(boost % kPlaces), 2.0);
        data.TimeMultiplier.emplace(Place((boost + 4) % kPlaces), 1.5);
        balance.Boosts.emplace("boost" + std::to_string(boost), data);
    }
    balance.Common.LevelToIncrease = 100;
    balance.Common.UpTimeLess = 25;
    balance.Common.UpTimeGreater = 200;
    balance.Common.PresigeFactor = 0.01;
    balance.Common.DefaultMaxIncome = 1e300;
    return balance;
}

// Every place built and automated since `absence` ago; the boosts started spread over the
// absence and all ended before now.
std::shared_ptr<PlayerState> AwayState(const BalanceData& balance, double absence) {
    auto state = PlayerState::CreateNew(balance, 50, 0, 0);
    for (auto entry = state->Generators.begin(); entry != state->Generators.end(); ++entry) {
        GeneratorData& generator = entry.value();
        generator.IsActive = true;
        generator.IsAutomated = true;
        generator.GeneratorLevels = {10, 0, 0, 0};
        generator.LastCollectTime = kNow - absence;
    }
    for (int boost = 0; boost < kBoosts; ++boost) {
        state->BoostStartTime["boost" + std::to_string(boost)] =
            kNow - absence + (boost + 1) * (absence / 12);
    }
    return state;
}

struct Fixture {
    Fixture() {
        Logger::SetQuiet(true);
        Scheduler::Reset();
        Scheduler::Init(time);
    }
    ~Fixture() {
        Scheduler::Reset();
        Logger::SetQuiet(false);
    }

    ManualTimeUtils time{kNow};
    BalanceData balance = OfflineBalance();
    ShopData shop;
    DummyAdService ads;
    StillGameClock clock;
    TempSpeedupModule speedup{clock};
};

// The income the start-up catch-up records for `away`.
double CatchUpGain(Fixture& f, const PlayerState& away) {
    LogicService logic(f.balance, std::make_shared<PlayerState>(away), f.shop, f.time, f.ads, f.speedup,
                       f.ads);
    return logic.Generators().Simulated().Value();
}

void BM_CatchUpSetState(benchmark::State& bench) {
    Fixture f;
    const double absence = static_cast<double>(bench.range(0)) * kDayMs;
    const std::shared_ptr<PlayerState> away = AwayState(f.balance, absence);
    LogicService logic(f.balance, std::make_shared<PlayerState>(*away), f.shop, f.time, f.ads, f.speedup,
                       f.ads);
    for (auto _ : bench) {
        bench.PauseTiming();
        auto state = std::make_shared<PlayerState>(*away);
        logic.Generators().ClearSimulated();
        Scheduler::Clear();
        bench.ResumeTiming();
        logic.SetState(state);
        benchmark::DoNotOptimize(logic.Generators().Simulated().Value());
    }
    bench.counters["gained"] = logic.Generators().Simulated().Value();
}
BENCHMARK(BM_CatchUpSetState)
    ->ArgName("days")
    ->Arg(1)
    ->Arg(30)
    ->Arg(365)
    ->Arg(3650)
    ->Unit(benchmark::kMicrosecond);

// The same generators and boosts bound without the catch-up, then advanced one cycle at a time:
// each cycle pays the batch value in force, as its completion would.
void BM_CycleByCycle(benchmark::State& bench) {
    Fixture f;
    const double absence = static_cast<double>(bench.range(0)) * kDayMs;
    const std::shared_ptr<PlayerState> away = AwayState(f.balance, absence);
    CurrencyModule wallet(f.balance.Common.DefaultMaxIncome);
    BoostsModule boosts(f.balance, f.time);
    NoRewards rewards;
    GeneratorsModule generators(f.balance, away, wallet, boosts, f.time, rewards, f.speedup);
    double gained = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto state = std::make_shared<PlayerState>(*away);
        generators.Init(state);
        wallet.Init(state);
        boosts.Reset();
        boosts.Init(state);
        Scheduler::Clear();
        std::vector<std::pair<BoostId, double>> ends = boosts.GetPassedGetEndTimes();
        std::stable_sort(ends.begin(), ends.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        ends.emplace_back(BoostId(), kNow);
        bench.ResumeTiming();
        gained = 0;
        for (const auto& [boost, end] : ends) {
            for (const auto& [placeId, record] : state->Generators) {
                IGenerator& generator = generators.GetGenerator(PlaceId(placeId));
                GeneratorData& data = generator.generatorData();
                const double length = generator.GetProduceTime();
                // Each cycle's end counted from the segment's start, so that no rounding piles up.
                const double start = data.LastCollectTime;
                double cycles = 0;
                while (start + (cycles + 1) * length <= end) {
                    gained += generator.GetProduceAmount();
                    ++cycles;
                }
                data.LastCollectTime = start + cycles * length;
            }
            if (!boost.Value().empty()) {
                boosts.RemoveBoost(boost);
            }
        }
    }
    benchmark::DoNotOptimize(std::as_const(gained));
    bench.counters["gained"] = gained;
    const double catchUp = CatchUpGain(f, *away);
    if (std::abs(catchUp - gained) > kTotalTolerance * std::abs(gained)) {
        const std::string message =
            "the catch-up gained " + std::to_string(catchUp) + ", cycle by cycle " + std::to_string(gained);
        bench.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_CycleByCycle)->ArgName("days")->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
