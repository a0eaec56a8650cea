/*
 * Gives economy tests a small known balance, a player state made from it and a wallet bound to
 * that state, all running on a clock that moves only when a test sets it. Scheduler and AllStats
 * are global, so the fixture clears them before and after each test. Tests then read results from
 * the wallet, the state's records, the fakes and the recorded social events.
 */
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
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "statistic/AllStats.h"
#include "statistic/FakeAnalyticsSdks.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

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
    // No number of batches of 10 adds up to 12345, so a store holding it shows that the fallback
    // was used.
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
    // Large enough to step back from: a whole day is 86,400,000 ms, which still leaves a positive
    // stamp.
    static constexpr double kStart = 1'000'000'000;  // ms stamp of "now" at the start
    static constexpr double kCycle = 1000;

    EconomyTest() {
        Scheduler::Reset();
        Scheduler::Init(time);
        AllStats::Reset();
        auto socialSdk = std::make_unique<FakeSocialSdk>();
        // The raw pointer is taken before the move, since `socialSdk` is null afterwards.
        social = socialSdk.get();
        AllStats::SetSocialSdk(std::move(socialSdk));
        wallet.Init(state);
    }
    ~EconomyTest() override {
        // The destructor body runs before the members are destroyed, so the scheduler lets go of
        // `time` while it still exists.
        AllStats::Reset();
        Scheduler::Reset();
    }

    double Soft() { return wallet.Currencies().at("Soft").Value(); }
    GeneratorData& Record(const std::string& place) { return state->Generators.at(place); }

    ManualTimeUtils time{kStart};
    // Members are initialised in declaration order: `balance` must precede `state` and `wallet`,
    // and `gameClock` must precede `speedup`.
    BalanceData balance = SmallBalance();
    std::shared_ptr<PlayerState> state = PlayerState::CreateNew(balance, 0, 0, 0);
    CurrencyModule wallet{balance.Common.DefaultMaxIncome};
    FakeBoostsModule boosts;
    FakeRewardsModule rewards;
    StillGameClock gameClock;
    TempSpeedupModule speedup{gameClock};
    FakeSocialSdk* social = nullptr;  // owned by AllStats
};

}  // namespace
}  // namespace hb
