#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/data/BalanceData.h"
#include "core/data/PlayerState.h"
#include "services/logic/CurrencyModule.h"
#include "services/logic/FakeBoostsModule.h"
#include "services/logic/FakeRewardsModule.h"
#include "services/logic/IGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "statistic/AllStats.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

class StillGameClock : public IGameClock {
public:
    float Time() const override { return 0; }
};

/// Records the names of the social SDK's events.
class RecordingSocialSdk : public ISocialSdk {
public:
    explicit RecordingSocialSdk(std::vector<std::string>& events) : _events(events) {}
    void Init(std::function<void()>) override {}
    void LogAppEvent(const std::string& eventName, std::optional<double>, const AnalyticsParams&) override {
        _events.push_back(eventName);
    }

private:
    std::vector<std::string>& _events;
};

/// Four places of 10 per 1 s cycle, price 100; halvings every 25 levels below 100, then every 200.
BalanceData SmallBalance() {
    BalanceData balance;
    for (const char* id : {"p1", "p2", "p3", "p4"}) {
        PlaceBalanceData place;
        place.Name = std::string(id) + "Name";
        place.Price = 100;
        place.FirstUpgradeCost = 10;
        place.UpgradeRate = 1.5;
        place.IncomeAmount = 10;
        place.IncomeFactor = 1;
        place.IncomeTime = 1;
        balance.Places.emplace(id, place);
    }
    balance.Common.LevelToIncrease = 100;
    balance.Common.UpTimeLess = 25;
    balance.Common.UpTimeGreater = 200;
    balance.Common.PresigeFactor = 0.1;
    balance.Common.DefaultMaxIncome = 12345;
    return balance;
}

/// Expects `call` to throw std::invalid_argument with exactly `message`.
template <class Call>
void ExpectInvalidArgument(Call call, const char* message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

/// Wallet, fake boosts and rewards, a manual clock and a fresh scheduler on it.
class EconomyTest : public testing::Test {
protected:
    static constexpr double kStart = 1'000'000'000;  // ms stamp of "now" at the start
    static constexpr double kCycle = 1000;

    EconomyTest() {
        Scheduler::Reset();
        Scheduler::Init(time);
        AllStats::Reset();
        AllStats::SetSocialSdk(std::make_unique<RecordingSocialSdk>(events));
        wallet.Init(state);
    }
    ~EconomyTest() override {
        AllStats::Reset();
        Scheduler::Reset();
    }

    double Soft() { return wallet.Currencies().at("Soft").Value(); }
    GeneratorData& Record(const std::string& place) { return state->Generators.at(place); }

    ManualTimeUtils time{kStart};
    BalanceData balance = SmallBalance();
    std::shared_ptr<PlayerState> state = PlayerState::CreateNew(balance, 0, 0, 0);
    CurrencyModule wallet;
    FakeBoostsModule boosts;
    FakeRewardsModule rewards;
    StillGameClock gameClock;
    TempSpeedupModule speedup{gameClock};
    std::vector<std::string> events;
};

}  // namespace
}  // namespace hb
