/*
 * Runs the whole logic service on a manual clock and an in-memory save, and checks building,
 * saving, the start-up catch-up and the prestige reset. Tests adjust the balance, state or clock
 * first, then call Start, which constructs the service and so runs the catch-up. After that
 * AdvanceBy moves the clock and runs one scheduler update, which is when timed work such as
 * autosaves and boost ends happens. Results are read from the live state, or through Saved, which
 * loads a fresh copy from the store and so shows what was really written.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "localization/Localization.h"
#include "services/logic/FakeAdsService.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "statistic/AllStats.h"
#include "support/FailingPreferencesStore.h"
#include "support/MemoryPreferencesStore.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

constexpr double kStart = 1'700'000'000'000;  // a time stamp in 2023

// One batch pays income times the factor of 1 and takes the given seconds, so p1 with 10 and 1
// earns 10 a second.
PlaceBalanceData Place(double price, double income, double seconds) {
    PlaceBalanceData place;
    place.Price = price;
    place.IncomeAmount = income;
    place.IncomeFactor = 1;
    place.IncomeTime = seconds;
    return place;
}

BalanceData MakeBalance() {
    BalanceData balance;
    balance.Places["p1"] = Place(10, 10, 1);
    balance.Places["p2"] = Place(100, 20, 2);
    balance.Places["p3"] = Place(1'000, 50, 5);
    // The reset depends on p2, which is why StartRichRun builds it and why a run without it cannot
    // be reborn.
    balance.Common.ResetRequirement = Requirement{"p2"};
    balance.Common.DefaultMaxIncome = 1e12;
    BoostBalanceData doubled;
    // Durations are in seconds while the clock counts milliseconds, so this boost ends 100'000
    // after its start on the clock.
    doubled.Duration = 100;
    doubled.RateMultiplier = {{"p1", 2}};
    balance.Boosts["Double"] = doubled;
    BoostBalanceData genie;
    genie.Duration = 60;
    // Both boosts act on p1 and multiply together: x6 while both run.
    genie.RateMultiplier = {{"p1", 3}};
    balance.Boosts["Genie"] = genie;
    return balance;
}

ShopData MakeShop() {
    ShopData shop;
    shop.Rewards["newGeneratorReward"] = Reward{};
    shop.Rewards["double"] = Reward{"Double", "", false, std::nullopt};
    shop.Rewards["genie"] = Reward{"Genie", "", false, std::nullopt};
    ShopCategoryItem item;
    item.Id = "buyDouble";
    item.Price = Currency{"Soft", 5, ""};
    item.Reward = "double";
    shop.Categories["boosts"].Items[item.Id] = item;
    return shop;
}

class LogicServiceTest : public ::testing::Test {
protected:
    // The scheduler, the data reader, the statistics and the localization are static and outlive a
    // test, so they are reset before the service is built on them.
    void SetUp() override {
        Scheduler::Reset();
        Scheduler::Init(clock);
        DataReader::SetStore(store, [this] { return clock.Now(); });
        AllStats::Reset();
        Localization::Reset();
        (*state->Currency.Currencies)["Soft"] = 50;
    }
    void TearDown() override {
        // The service goes first, while the scheduler and the store it works with are still set
        // up. The check below needs it gone.
        logic.reset();
        EXPECT_FALSE(ads.liveState);  // the ad service no longer reads through a dead service
        Scheduler::Reset();
        DataReader::Reset();
    }

    LogicService& Start() {
        // The state is read at this moment, so a test can edit or replace it before Start. The ad
        // fake is passed twice because it fills two roles of the constructor.
        logic = std::make_unique<LogicService>(balance, state, shop, clock, ads, speedup, ads);
        Scheduler::Start();
        return *logic;
    }
    void AdvanceBy(double ms) {
        // The clock moves before the update, so work due exactly at the new time runs in this
        // call. A long step is still a single update, not many frames.
        clock.Advance(ms);
        Scheduler::DoUpdate();
    }
    /// The state as the save holds it now.
    std::shared_ptr<PlayerState> Saved() { return DataReader::LoadStateFormPrefs(balance); }
    double Soft() const { return state->Currency.Currencies->at("Soft"); }

    // The service is declared last and so destroyed first, before the clock, balance, shop, state
    // and fakes it was given.
    ManualTimeUtils clock{kStart};
    BalanceData balance = MakeBalance();
    ShopData shop = MakeShop();
    std::shared_ptr<PlayerState> state = PlayerState::CreateNew(balance, 0, 0, 0);
    testing::MemoryPreferencesStore store;
    FakeAdsService ads;
    StillGameClock gameClock;
    TempSpeedupModule speedup{gameClock};
    std::unique_ptr<LogicService> logic;
};

TEST_F(LogicServiceTest, BuildsOnAFreePlaceAndRefusesATakenOne) {
    LogicService& service = Start();
    EXPECT_EQ(ads.subscribed, &service.BoostsModule());
    EXPECT_EQ(service.PlacePrize(PlaceId("p2")), 100);

    service.BuildGenerator(PlaceId("p1"), GeneratorId("any"));
    EXPECT_TRUE(service.Generators().GetGenerator(PlaceId("p1")).IsActive().Value());
    // 50 at the start less the price of 10.
    EXPECT_EQ(Soft(), 40);

    try {
        service.BuildGenerator(PlaceId("p1"), GeneratorId("any"));
        FAIL() << "a second build on p1 went through";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Place p1 already taken");
    }
    // The refused build took no money.
    EXPECT_EQ(Soft(), 40);
}

TEST_F(LogicServiceTest, SavesAfterBuildsPurchasesAndRewards) {
    LogicService& service = Start();
    service.BuildGenerator(PlaceId("p1"), GeneratorId("any"));
    AdvanceBy(0);  // the build's save waits for the build to finish
    EXPECT_TRUE(Saved()->Generators.at("p1").IsActive);
    EXPECT_EQ(Saved()->Generators.at("p1").LastCollectTime, kStart);

    // No AdvanceBy follows here: a purchase, unlike a build, is in the save as soon as the call
    // returns.
    service.ShopModule().Purchase(shop.Categories.at("boosts").Items.at("buyDouble"), nullptr);
    EXPECT_TRUE(Saved()->PruchasedItems.contains("buyDouble"));
    // 50 less 10 for p1 and 5 for the item.
    EXPECT_EQ(Saved()->Currency.Currencies->at("Soft"), 35);

    service.RewardsModule().RecieveRewrad("genie");
    EXPECT_TRUE(Saved()->BoostStartTime.contains("Genie"));
}

TEST_F(LogicServiceTest, SavesEveryThirtySecondsOfPlay) {
    LogicService& service = Start();
    service.CurrencyModule().Receive("Soft", 7);
    AdvanceBy(29'999);
    // One millisecond short of the interval, and the store has never been written.
    EXPECT_FALSE(store.Has(DataReader::STATE_KEY));
    AdvanceBy(1);
    EXPECT_EQ(Saved()->Currency.Currencies->at("Soft"), 57);

    service.CurrencyModule().Receive("Soft", 3);
    // The second round shows that the autosave books itself again after it has run.
    AdvanceBy(30'000);
    EXPECT_EQ(Saved()->Currency.Currencies->at("Soft"), 60);
}

// A full disk for two minutes: the autosave chain and play go on, the failure is logged once,
// and the first save after the disk has room writes the state; a later failure is a new streak.
TEST_F(LogicServiceTest, AutosaveGoesOnThroughFailedWritesAndLogsEachStreakOnce) {
    testing::FailingPreferencesStore failing;
    DataReader::SetStore(failing, [this] { return clock.Now(); });
    LogicService& service = Start();
    service.BuildGenerator(PlaceId("p1"), GeneratorId("any"));
    const std::string full = "cannot write the save in /data: the disk is full";
    // A non-empty text makes the store refuse writes with that message; clearing it lets them
    // through again. The build's own save is still waiting at this point, so it fails too and
    // belongs to the same streak.
    failing.failure = full;
    LogCapture log;
    for (int autosave = 0; autosave < 4; ++autosave) {
        AdvanceBy(LogicService::AutosaveIntervalMs);
    }
    // Four autosaves fail in these two minutes, yet the same streak is reported once.
    EXPECT_EQ(log.Count(full + "; play goes on and the save is retried"), 1);
    EXPECT_EQ(service.SaveFailure(), full);
    service.Generators().GetGenerator(PlaceId("p1")).Collect();
    const double softWhileFull = Soft();
    // 40 was left after the build, so anything above it came from p1 while the saves were failing.
    EXPECT_GT(softWhileFull, 40) << "the generator kept producing";

    failing.failure.clear();
    AdvanceBy(LogicService::AutosaveIntervalMs);
    EXPECT_TRUE(service.SaveFailure().empty());
    EXPECT_TRUE(log.Contains("[Save] the save is written again"));
    // Saved reads through the current store, so the memory behind the failing store is put in
    // directly to see what reached it.
    DataReader::SetStore(failing.memory);
    EXPECT_EQ(Saved()->Currency.Currencies->at("Soft"), softWhileFull);

    DataReader::SetStore(failing, [this] { return clock.Now(); });
    failing.failure = "cannot write the save in /data: the data directory is read-only";
    AdvanceBy(LogicService::AutosaveIntervalMs);
    // The capture still holds the first streak, but its message does not contain "read-only", so
    // this counts the second streak alone.
    EXPECT_EQ(log.Count("read-only; play goes on"), 1);
}

// A cycle start of -Infinity made the first frame's catch-up loop forever; loaded, it is taken as
// now and the place pays one batch a cycle from there.
TEST_F(LogicServiceTest, ASaveWithAnInfiniteCycleStartPlaysFromNow) {
    store.Set(
        DataReader::STATE_KEY,
        R"({"Generators": {"p1": {"IsActive": true, "IsAutomated": true, "LastCollectTime": -Infinity}}})");
    // Must happen before Start, which hands this member to the service.
    state = DataReader::LoadState(balance).state;
    Start();
    for (int frame = 0; frame < 5; ++frame) {
        AdvanceBy(1000);
    }
    // Five frames of one second, one batch of 10 in each.
    EXPECT_EQ(logic->Generators().GetGenerator(PlaceId("p1")).Stored().Value(), 50);
    EXPECT_EQ(state->Generators.at("p1").LastCollectTime, kStart + 5000);
}

TEST_F(LogicServiceTest, StartUpCatchesUpAcrossTheBoostsThatEndedWhileAway) {
    GeneratorData& p1 = state->Generators.at("p1");
    p1.IsActive = true;
    p1.IsAutomated = true;
    p1.LastCollectTime = kStart;
    state->BoostStartTime["Double"] = kStart;   // ends 100 s later
    state->BoostStartTime["Genie"] = kStart;    // ends 60 s later, listed after Double
    state->BoostStartTime["Retired"] = kStart;  // no longer in the balance
    // 300 full cycles plus half of one, so the catch-up must also keep the unfinished cycle.
    clock.Set(kStart + 300'000 + 500);

    LogCapture capture;
    LogicService& service = Start();
    // One-second cycles: 60 at 10 x 6, 40 at 10 x 2, 200 at 10; the running one is half done.
    const double gain = 60 * 60 + 40 * 20 + 200 * 10;
    EXPECT_EQ(state->Generators.at("p1").StoredCurrency, gain);
    EXPECT_EQ(service.Generators().Simulated().Value(), gain);
    // Genie ends at 60 s and Double at 100 s, so they go in order of their ends and not in the
    // order listed in the state.
    EXPECT_EQ(ads.removed, (std::vector<std::string>{"Genie", "Double"}));
    EXPECT_FALSE(service.BoostsModule().GenieActive());
    EXPECT_EQ(service.BoostsModule().GetIncomeMultiplyer(PlaceId("p1")), 1);
    EXPECT_TRUE(capture.Contains("\"Retired\""));
    EXPECT_TRUE(state->BoostStartTime.contains("Retired"));  // kept in the save

    // The half second left over completes the running cycle, which pays the plain 10 now that no
    // boost is active.
    AdvanceBy(500);
    EXPECT_EQ(state->Generators.at("p1").StoredCurrency, gain + 10);
}

class RebornTest : public LogicServiceTest {
protected:
    /// A run that earned 1e9 hearts and built p1 and p2, with 5 diamonds and 10 flowers.
    LogicService& StartRichRun() {
        LogicService& service = Start();
        // Tops up the 50 that SetUp placed directly in the state, giving exactly 1e9.
        service.CurrencyModule().Receive("Soft", 1e9 - 50);
        // Written directly, so the total the prestige depends on is exactly 1e9 whatever was
        // counted before.
        state->Currency.TotalEarned["Soft"] = 1e9;
        service.CurrencyModule().Receive("Hard", 5);
        service.CurrencyModule().Receive("Prestige", 10);
        service.BuildGenerator(PlaceId("p1"), GeneratorId(""));
        service.BuildGenerator(PlaceId("p2"), GeneratorId(""));
        return service;
    }
};

TEST_F(RebornTest, ResetPaysPrestigeAndStartsAFreshRun) {
    LogicService& service = StartRichRun();
    service.Generators().GetGenerator(PlaceId("p1")).Automate();
    service.BoostsModule().ApplyBoost(BoostId("Double"), true);
    ASSERT_TRUE(service.CanReborn());
    // Collects each Soft value announced during the reset. The single 0 expected below means
    // subscribers never see an intermediate balance.
    std::vector<double> softSeen;
    Subscription soft = service.CurrencyModule().Currencies().at("Soft").Changed().Subscribe(
        [&](const double& value) { softSeen.push_back(value); });

    service.Reborn();
    const std::shared_ptr<PlayerState>& live = service.State();
    // The reset replaces the state object, so a pointer taken earlier refers to the old run.
    EXPECT_NE(live, state);
    ASSERT_TRUE(ads.liveState);
    // The ad service reads the state through a function, and after the reset it must reach the new
    // object, not the one it started with.
    EXPECT_EQ(&ads.liveState(), live.get());
    EXPECT_EQ(service.LastPrestige().Value(), 257);
    EXPECT_EQ(live->RebornCounter, 1);
    // The 10 flowers owned before the reset are kept and the new 257 are added.
    EXPECT_EQ(live->Currency.Currencies->at("Prestige"), 10 + 257);
    EXPECT_EQ(live->Currency.Currencies->at("Hard"), 5);
    EXPECT_EQ(softSeen, (std::vector<double>{0}));
    EXPECT_EQ(state->Currency.Currencies->at("Soft"), 0);  // the start-up state shares the balances
    for (const char* place : {"p1", "p2", "p3"}) {
        SCOPED_TRACE(place);
        IGenerator& generator = service.Generators().GetGenerator(PlaceId(place));
        EXPECT_FALSE(generator.IsActive().Value());
        EXPECT_FALSE(generator.IsAutmated().Value());
        EXPECT_EQ(generator.Stored().Value(), 0);
        EXPECT_EQ(generator.GetIncomePerSecond(), 0);
    }
    EXPECT_EQ(service.BoostsModule().GetIncomeMultiplyer(PlaceId("p1")), 0);
    EXPECT_TRUE(live->BoostStartTime.empty());
    EXPECT_EQ(service.Generators().Simulated().Value(), 0);
    EXPECT_FALSE(service.CanReborn());

    // Read without advancing the clock, so the reset must have saved by itself.
    const std::shared_ptr<PlayerState> saved = Saved();
    EXPECT_EQ(saved->RebornCounter, 1);
    EXPECT_EQ(saved->Currency.Currencies->at("Prestige"), 267);
    EXPECT_FALSE(saved->Generators.at("p1").IsActive);
}

TEST_F(RebornTest, ResetWithoutTheRequirementDoesNothing) {
    LogicService& service = Start();
    service.Reborn();
    EXPECT_EQ(service.State(), state);
    EXPECT_EQ(service.LastPrestige().Value(), 0);
    // A refused reset also writes no save.
    EXPECT_FALSE(store.Has(DataReader::STATE_KEY));
}

TEST_F(RebornTest, BoostsOfTheOldRunNeitherLingerNorEndTheNewRunsGrants) {
    LogicService& service = StartRichRun();
    service.RewardsModule().RecieveRewrad("genie");   // ends at +60 s
    service.RewardsModule().RecieveRewrad("double");  // ends at +100 s
    // The reset comes at +10 s, while both boosts are still running with 50 s and 90 s to go.
    AdvanceBy(10'000);
    service.Reborn();
    EXPECT_TRUE(service.BoostsModule().GenieActive());  // until its time runs out

    AdvanceBy(20'000);
    // The reset took Soft to 0, so the price of p1 has to be earned again.
    service.CurrencyModule().Receive("Soft", 10);
    service.BuildGenerator(PlaceId("p1"), GeneratorId(""));
    service.RewardsModule().RecieveRewrad("double");  // ends at +130 s
    AdvanceBy(30'000);                                // +60 s: the old genie's end
    EXPECT_FALSE(service.BoostsModule().GenieActive());
    AdvanceBy(40'000);  // +100 s: the old double's end
    // The end booked in the old run has the same boost id as the new grant. It must not cut the
    // new one short, which started at +30 s and has 30 s left.
    EXPECT_EQ(service.BoostsModule().GetIncomeMultiplyer(PlaceId("p1")), 2);
    EXPECT_TRUE(service.State()->BoostStartTime.contains("Double"));
    AdvanceBy(30'000);  // +130 s
    EXPECT_EQ(service.BoostsModule().GetIncomeMultiplyer(PlaceId("p1")), 1);
}

}  // namespace
}  // namespace hb
