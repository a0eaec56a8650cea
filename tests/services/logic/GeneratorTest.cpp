/*
 * Drives Generator through building, collecting, upgrading, automation, time skips and offline
 * catch-up on the fixture's manual clock. Make and Built create a generator from a place's record,
 * then time moves by hand and Scheduler passes run the completions that are due. The checks
 * compare the generator's observables with the saved record and with the number of queued
 * completions, because a cycle paid twice or left queued would show up there. The expected numbers
 * rest on the small balance: 10 per 1000 ms cycle at level zero and a build price of 100.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "services/logic/EconomyFixture.h"
#include "services/logic/Generator.h"

namespace hb {
namespace {

class GeneratorTest : public EconomyTest {
protected:
    Generator& Make(const std::string& place) {
        // Held by unique_ptr so that the references handed out stay valid when the vector grows.
        generators.push_back(std::make_unique<Generator>(PlaceId(place), balance.Places.at(place),
                                                         balance.Common, wallet, boosts, time, rewards,
                                                         speedup, state, balance));
        generators.back()->Init(state);
        return *generators.back();
    }
    /// Built at `time` for the price; manual unless `automated`.
    Generator& Built(const std::string& place, bool automated = false) {
        // Written to the record before Make, so that Init and Build already see the place as
        // automated.
        Record(place).IsAutomated = automated;
        // Exactly the price, so the build leaves whatever was in the wallet before it.
        wallet.Receive("Soft", 100);
        Generator& generator = Make(place);
        generator.Build();
        return generator;
    }
    /// Moves the clock and runs one scheduler pass.
    void RunTo(double stamp) {
        time.Set(stamp);
        // A single pass has to settle everything due by `stamp`, however many cycles the jump
        // covers.
        Scheduler::DoUpdate();
    }

    // As a member of the derived class this is destroyed before the fixture's wallet, boosts and
    // clock, which the generators were built with.
    std::vector<std::unique_ptr<Generator>> generators;
};

TEST_F(GeneratorTest, ManualCycleWaitsForTheCollect) {
    Generator& generator = Built("p1");
    EXPECT_EQ(generator.NextCollectTime().Value(), kStart + kCycle);
    Scheduler::Start();
    RunTo(kStart + kCycle);
    RunTo(kStart + 5 * kCycle);
    EXPECT_EQ(generator.Stored().Value(), 10);  // one batch, then nothing is scheduled
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
    EXPECT_GE(generator.GetProgress(), 1.0f);

    // While the upgrade state is on, Collect does nothing and the batch stays in the store.
    generator.SetUpgradeState(true);
    EXPECT_FALSE(generator.CanCollect());
    generator.Collect();
    EXPECT_EQ(generator.Stored().Value(), 10);

    generator.SetUpgradeState(false);
    generator.Collect();
    EXPECT_EQ(Soft(), 10);
    EXPECT_EQ(Record("p1").StoredCurrency, 0);
    // The new cycle counts from the collect at 5 cycles and not from the end of the first one, so
    // it is due at 6.
    EXPECT_EQ(Record("p1").LastCollectTime, kStart + 5 * kCycle);
    EXPECT_EQ(generator.NextCollectTime().Value(), kStart + 6 * kCycle);
}

TEST_F(GeneratorTest, CollectingAsTheBatchArrivesStartsTheNextCycle) {
    Generator& generator = Built("p1");
    Subscription collectAtOnce = generator.Stored().Changed().Subscribe([&](const double& value) {
        // Collect empties the store from inside this handler, and the check for a positive value
        // keeps that change from collecting again.
        if (value > 0) {
            generator.Collect();
        }
    });
    Scheduler::Start();
    RunTo(kStart + kCycle);
    RunTo(kStart + 2 * kCycle);
    EXPECT_EQ(Soft(), 20);
    // The cycle started inside the handler must survive the end of the completion that called it,
    // or production would stop after one batch.
    EXPECT_EQ(Scheduler::QueuedCount(), 1u);
}

TEST_F(GeneratorTest, BuildPaysGrantsAndOpensTheAcceleratorOnTheThirdPlace) {
    const struct {
        const char* place;
        bool accelerator;
    } cases[] = {{"p1", false}, {"p3", true}, {"p4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // Cleared in each round, or the flag that p3 sets would still be on for p4.
        state->AcceleratorOpened = false;
        Generator& generator = Built(c.place);
        EXPECT_TRUE(Record(c.place).IsActive);
        EXPECT_EQ(Record(c.place).LastCollectTime, kStart);
        EXPECT_EQ(state->AcceleratorOpened, c.accelerator);
        EXPECT_EQ(Soft(), 0);
        EXPECT_EQ(rewards.received.back(), "newGeneratorReward");
        EXPECT_EQ(social->events.back().name, "GeneratorBuilded");
        // The wallet is empty by now, so a second attempt to pay would throw; returning quietly
        // shows that the built check comes first.
        generator.Build();  // built already: nothing
        EXPECT_EQ(rewards.received.size(), social->events.size());
    }
}

TEST_F(GeneratorTest, UnaffordableBuildRaisesTheWalletErrorAndChangesNothing) {
    wallet.Receive("Soft", 99);
    // p3 is the place whose build opens the accelerator, so the flag staying false shows that
    // payment comes before that step.
    Generator& generator = Make("p3");
    ExpectInvalidArgument([&] { generator.Build(); },
                          "Try to spend (100) of Soft! It's more then you have 99'");
    EXPECT_FALSE(generator.IsActive().Value());
    EXPECT_FALSE(Record("p3").IsActive);
    EXPECT_FALSE(state->AcceleratorOpened);
    EXPECT_TRUE(rewards.received.empty());
    EXPECT_TRUE(social->events.empty());
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
    EXPECT_EQ(Soft(), 99);
}

TEST_F(GeneratorTest, UpgradeErrorsChangeNothing) {
    Generator& unbuilt = Make("p2");
    ExpectInvalidArgument([&] { unbuilt.Upgrade(1); }, "Can't upgrade not purchased generator");
    Record("p1").GeneratorLevels = {25, 25, 50, 100};
    Generator& full = Built("p1");
    // The build has emptied the wallet, yet the error names the level, so the maximum is checked
    // before the payment.
    ExpectInvalidArgument([&] { full.Upgrade(1); }, "Can't upgrade! Already maximum level on the index");
    Record("p4").GeneratorLevels = {3, 0, 0, 0};
    Generator& poor = Built("p4");
    EXPECT_THROW(poor.Upgrade(1), std::invalid_argument);  // the wallet's error: nothing left
    EXPECT_EQ(Record("p4").GeneratorLevels[0], 3);
    EXPECT_EQ(poor.Levels()[0].Value(), 3);
}

TEST_F(GeneratorTest, MilestoneUpgradeShortensTheRunningCycleAndSaysSo) {
    Record("p1").GeneratorLevels = {23, 0, 0, 0};
    Generator& generator = Built("p1");
    int fromUpgrade = 0;
    Subscription subscription =
        generator.Speedup.Subscribe([&](const PlaceId&, bool upgrade) { fromUpgrade += upgrade; });
    int upgraded = 0;
    generator.OnUpgrade([&] { ++upgraded; });

    wallet.Receive("Soft", 1000);
    const double cost = generator.GetUpgradeCost(1);
    // The exponent is the current level plus the argument, 23 + 1 = 24, which gives 286.
    EXPECT_EQ(cost, std::floor(std::pow(1.15, 24) * 10));
    generator.Upgrade(1);  // 24: below the milestone
    EXPECT_EQ(fromUpgrade, 0);
    EXPECT_EQ(generator.NextCollectTime().Value(), kStart + kCycle);
    generator.Upgrade(1);  // 25: the cycle halves, same start
    EXPECT_EQ(fromUpgrade, 1);
    EXPECT_EQ(upgraded, 2);
    EXPECT_EQ(generator.Levels()[0].Value(), 25);
    EXPECT_EQ(generator.NextCollectTime().Value(), kStart + kCycle / 2);
    // At level 25 an argument of 0 gives exponent 25 again, the price just paid for the second
    // upgrade: 329. That leaves 1000 - 286 - 329 = 385.
    EXPECT_EQ(Soft(), 1000 - cost - generator.GetUpgradeCost(0));
}

TEST_F(GeneratorTest, PastDueCompletionsAreCaughtUpInALoopLeavingOnePending) {
    Record("p1").IsActive = true;
    // 86,400 cycles have ended by now, the last one exactly at kStart.
    Record("p1").LastCollectTime = kStart - 86'400 * kCycle;  // a day at a 1 s cycle
    Generator& generator = Make("p1");
    Scheduler::Start();
    generator.Automate();
    // Every end before now paid once; the end at now itself is the one left pending.
    EXPECT_EQ(generator.Stored().Value(), 86'399 * 10.0);
    EXPECT_EQ(Record("p1").StoredCurrency, 86'399 * 10.0);
    EXPECT_EQ(Record("p1").LastCollectTime, kStart - kCycle);
    EXPECT_EQ(generator.NextCollectTime().Value(), kStart);
    EXPECT_EQ(Scheduler::QueuedCount(), 1u);
    // The clock has not moved; the pass alone pays the pending cycle, so an end equal to the
    // current time counts as due.
    RunTo(kStart);
    EXPECT_EQ(generator.Stored().Value(), 86'400 * 10.0);
    RunTo(kStart + kCycle);
    EXPECT_EQ(generator.Stored().Value(), 86'401 * 10.0);
}

// A cycle of zero length would be due again at the very moment it ends, so catching up would never
// finish. It therefore pays one batch and queues nothing more, both when a pass completes it (p2)
// and when Automate finds it overdue (p1).
TEST_F(GeneratorTest, CycleOfNoLengthCompletesOnceAndStops) {
    balance.Places.at("p1").IncomeTime = 0;
    balance.Places.at("p2").IncomeTime = 0;
    Record("p1").IsActive = true;
    Record("p1").LastCollectTime = kStart - 5 * kCycle;
    Generator& queued = Built("p2", true);  // before the scheduler runs: queued once
    Scheduler::Start();
    Generator& due = Make("p1");
    due.Automate();  // already due: pays at once
    EXPECT_EQ(due.Stored().Value(), 10);
    RunTo(kStart + kCycle);
    RunTo(kStart + 2 * kCycle);
    EXPECT_EQ(queued.Stored().Value(), 10);
    EXPECT_EQ(due.Stored().Value(), 10);
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
}

TEST_F(GeneratorTest, SpeedBoostReschedulesAndCatchesUpElapsedCycles) {
    Generator& automated = Built("p1", true);
    Generator& ready = Built("p2");
    std::vector<std::string> sped;
    Subscription a = automated.Speedup.Subscribe(
        [&](const PlaceId& p, bool up) { sped.push_back(p.Value() + (up ? "+" : "-")); });
    Subscription b = ready.Speedup.Subscribe(
        [&](const PlaceId& p, bool up) { sped.push_back(p.Value() + (up ? "+" : "-")); });
    Scheduler::Start();
    RunTo(kStart + kCycle);  // p1 one batch, p2 ready
    // Only the clock moves here, without a pass, so the batches checked below are paid by the
    // speed change itself.
    time.Set(kStart + 1900);
    boosts.SetSpeed("p1", 4);  // ends at 1250, 1500, 1750 are past
    boosts.SetSpeed("p2", 4);  // holds a batch: nothing to reschedule
    // The running cycle began at 1000 and now lasts 250 ms, so the three ends up to 1750 add 30 to
    // the first 10 and the next one falls at 2000.
    EXPECT_EQ(automated.Stored().Value(), 40);
    EXPECT_EQ(automated.NextCollectTime().Value(), kStart + 2000);
    // p2 announces the new speed as well, although it holds a batch and has no cycle to move.
    EXPECT_EQ(sped, (std::vector<std::string>{"p1-", "p2-"}));
    RunTo(kStart + 2000);
    EXPECT_EQ(automated.Stored().Value(), 50);
    EXPECT_EQ(ready.Stored().Value(), 10);
}

TEST_F(GeneratorTest, SkipTimeOnManualCycle) {
    Generator& partial = Built("p1");
    Generator& finished = Built("p2");
    Scheduler::Start();
    time.Set(kStart + 200);
    partial.SkipTime(500);
    EXPECT_EQ(partial.NextCollectTime().Value(), kStart + 500);
    // A skip moves the start of the cycle back, from 0 to -500, so the end moves from 1000 to 500.
    // Keeping it in the record is what lets a restart compute the same end.
    EXPECT_EQ(Record("p1").LastCollectTime, kStart - 500);
    partial.StartProduceCycle();  // a later restart keeps the skip
    EXPECT_EQ(partial.NextCollectTime().Value(), kStart + 500);

    finished.SkipTime(5000);
    EXPECT_EQ(finished.Stored().Value(), 10);
    // A skip past the end finishes the cycle now, at 200; the excess is dropped and a manual place
    // gets one batch only.
    EXPECT_EQ(finished.NextCollectTime().Value(), kStart + 200);
    finished.SkipTime(5000);  // replaces the batch
    EXPECT_EQ(finished.Stored().Value(), 10);

    RunTo(kStart + 500);
    RunTo(kStart + 3000);
    EXPECT_EQ(partial.Stored().Value(), 10);
    EXPECT_EQ(finished.Stored().Value(), 10);  // its old completion was cancelled
}

TEST_F(GeneratorTest, SkipTimeOnAutomatedCycleCountsWholeCyclesUncapped) {
    // 1e300 a batch over 1e10 cycles is 1e310, above the largest double of about 1.8e308.
    balance.Places.at("p3").IncomeAmount = 1e300;
    const struct {
        const char* place;
        double skip, want;
    } cases[] = {
        {"p1", 2.5 * kCycle, 20},  // two whole cycles
        {"p2", 1e13, 1e11},        // 1e10 cycles: beyond any 32-bit count
        {"p3", 1e13, 12345},       // overflowed store: the balance's default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Generator& generator = Built(c.place, true);
        generator.SkipTime(c.skip);
        EXPECT_EQ(generator.Stored().Value(), c.want);
        // Skipped time only fills the store of an automated place; the start of its running cycle
        // stays where it was.
        EXPECT_EQ(Record(c.place).LastCollectTime, kStart);
    }
}

// A batch too big for a double (here from a huge factor) makes a store the balance's default
// on every way a store fills, never infinite.
TEST_F(GeneratorTest, AStoreThatOverflowsInPlayTakesTheBalancesDefault) {
    for (auto place = balance.Places.begin(); place != balance.Places.end(); ++place) {
        // One batch is now 10 x 1e308, which is already infinite as a double.
        place.value().IncomeFactor = 1e308;
    }
    Scheduler::Start();
    Generator& completed = Built("p1");
    Generator& caughtUp = Built("p2", true);
    Generator& simulated = Built("p3");
    Generator& skipped = Built("p4");
    RunTo(kStart + 3.5 * kCycle);  // p1 completes; p2's overdue ends are caught up in a loop
    simulated.SimulateTill(kStart + 3.5 * kCycle);
    skipped.SkipTime(5 * kCycle);
    for (Generator* generator : {&completed, &caughtUp, &simulated, &skipped}) {
        EXPECT_EQ(generator->Stored().Value(), 12345) << generator->getPlaceId().Value();
    }
    // The cycle ending at 4 adds another infinite batch to a store that already holds 12345, and
    // the result is the default again.
    RunTo(kStart + 4 * kCycle);
    EXPECT_EQ(caughtUp.Stored().Value(), 12345);
}

TEST_F(GeneratorTest, SimulateTillAutomatedCountsWholeCycles) {
    Generator& generator = Built("p1", true);
    generator.SimulateTill(kStart - 1);  // before the cycle start: nothing
    generator.SimulateTill(kStart + 3900);
    EXPECT_EQ(generator.Stored().Value(), 30);
    // The start advances by the three whole cycles paid, so the remaining 900 ms still count
    // towards the fourth.
    EXPECT_EQ(Record("p1").LastCollectTime, kStart + 3000);
    // 3e9 is more than a signed 32-bit counter can hold.
    generator.SimulateTill(kStart + 3000 + 3e12);  // 3e9 cycles
    EXPECT_EQ(generator.Stored().Value(), 30 + 3e10);
    EXPECT_EQ(Record("p1").LastCollectTime, kStart + 3000 + 3e12);
}

TEST_F(GeneratorTest, RegainingFocusPaysEachAutomatedCycleOnce) {
    Generator& generator = Built("p1", true);
    Scheduler::Start();
    time.Set(kStart + 3500);  // frames stopped while away; the end at 1000 is overdue
    // Pays the ends at 1000, 2000 and 3000 and must also replace the overdue completion, or the
    // next pass would pay them again.
    generator.SimulateTill(time.Now());
    RunTo(kStart + 3500);
    EXPECT_EQ(generator.Stored().Value(), 30);
    RunTo(kStart + 4000);
    EXPECT_EQ(generator.Stored().Value(), 40);
}

TEST_F(GeneratorTest, SimulateTillManualPaysTheFinishedCycleOnce) {
    Generator& generator = Built("p1");
    generator.SimulateTill(kStart + 999);
    EXPECT_EQ(generator.Stored().Value(), 0);
    generator.SimulateTill(kStart + 5000);
    // The batch is still in the store, so a later stamp adds nothing until it is collected.
    generator.SimulateTill(kStart + 9000);
    EXPECT_EQ(generator.Stored().Value(), 10);
    Scheduler::Start();
    RunTo(kStart + 9000);
    EXPECT_EQ(generator.Stored().Value(), 10);  // the cycle's completion was cancelled
    // Paying a manual cycle leaves its start alone; the start moves when the batch is collected.
    EXPECT_EQ(Record("p1").LastCollectTime, kStart);
}

TEST_F(GeneratorTest, AutomatingAPlaceHoldingItsBatchPaysThatCycleOnce) {
    Generator& generator = Built("p1");
    Scheduler::Start();
    RunTo(kStart + 2.5 * kCycle);
    ASSERT_EQ(generator.Stored().Value(), 10);
    // The chain runs as if automated since the paid cycle: the one that ended at 2 cycles is
    // added at once, the paid one is not added again.
    generator.Automate();
    EXPECT_EQ(generator.Stored().Value(), 20);
    // This pass pays the end at 3 cycles, and the one at 4 is the completion left in the queue.
    RunTo(kStart + 3.5 * kCycle);
    EXPECT_EQ(generator.Stored().Value(), 30);
    EXPECT_EQ(Scheduler::QueuedCount(), 1u);
}

TEST_F(GeneratorTest, UnbuiltPlaceGainsNothingEvenWhenAutomatedInAdvance) {
    Generator& generator = Make("p1");
    // Only the automated flag takes effect before the build; the simulated and skipped time below
    // leaves no trace.
    generator.Automate();
    generator.SimulateTill(kStart + 1e9);
    generator.SkipTime(1e9);
    EXPECT_EQ(generator.Stored().Value(), 0);
    EXPECT_EQ(generator.GetIncomePerSecond(), 0);
    EXPECT_EQ(Scheduler::QueuedCount(), 0u);
    wallet.Receive("Soft", 100);
    generator.Build();  // starts automated
    Scheduler::Start();
    RunTo(kStart + 2500);
    // The cycles count from the build at kStart, so the ends at 1000 and 2000 are paid and the
    // half cycle is not.
    EXPECT_EQ(generator.Stored().Value(), 20);
}

TEST_F(GeneratorTest, BatchValueAppliesBoostsAndPrestige) {
    Record("p1").GeneratorLevels = {10, 10, 0, 0};
    Generator& generator = Built("p1");
    EXPECT_EQ(generator.GetProduceAmount(), 210);  // 10 x (20 + 1)
    // 20 of 200 levels, where 200 is the full set of 25 + 25 + 50 + 100 used in the upgrade error
    // test.
    EXPECT_FLOAT_EQ(generator.GetFullUpgradeFract(), 0.1f);
    boosts.income["p1"] = 0.5;  // below 1 counts as 1
    wallet.Receive("Prestige", 10);
    boosts.prestigeMul = 0.5;  // (0.1 + 0.5) x 10 = 6
    // The prestige factor of 6 is added to 1, hence 7, and the income boost of 0.5 does not lower
    // the result.
    EXPECT_EQ(generator.GetProduceAmount(), 210 * 7);
    boosts.income["p1"] = 3;
    boosts.speed["p1"] = 2;
    EXPECT_EQ(generator.GetProduceTime(), 500);
    // The factor of 3 triples the batch to 4410, and the 500 ms cycle pays it twice a second:
    // 8820.
    EXPECT_EQ(generator.GetIncomePerSecond(), 210 * 7 * 3 * 2);
}

TEST_F(GeneratorTest, BoostEventsReachOnlyTheirPlace) {
    Generator& generator = Built("p1");
    int changes = 0;
    Subscription subscription = generator.BoostChanges.Subscribe([&] { ++changes; });
    boosts.Automated(PlaceId("p2"));
    boosts.TimeSkip(PlaceId("p2"), 5000);
    EXPECT_FALSE(generator.IsAutmated().Value());
    EXPECT_EQ(generator.Stored().Value(), 0);
    // The skip comes while the place is still manual, so 5000 ms give one batch; once automated,
    // the same skip would add five.
    boosts.TimeSkip(PlaceId("p1"), 5000);
    boosts.Automated(PlaceId("p1"));
    EXPECT_TRUE(Record("p1").IsAutomated);
    EXPECT_EQ(generator.Stored().Value(), 10);
    // This event carries no place, and still it is passed on through BoostChanges.
    boosts.BoostApplyed(BoostId("any"), std::nullopt);
    boosts.BoostRemoved(BoostId("any"));
    boosts.OnReset();
    EXPECT_EQ(changes, 3);
}

TEST_F(GeneratorTest, ResetCancelsTheCycleAndShowsTheRecord) {
    Generator& generator = Built("p1", true);
    generator.SkipTime(3 * kCycle);
    generator.SetUpgradeState(true);
    auto next = PlayerState::CreateNew(balance, 0, 0, 0);
    // Binding the new state comes first, because Reset shows whatever record the generator is
    // bound to.
    generator.Init(next);
    generator.Reset();
    EXPECT_FALSE(generator.IsActive().Value());
    EXPECT_EQ(generator.Stored().Value(), 0);
    EXPECT_FALSE(generator.IsUpgradeState().Value());
    // Record goes through the fixture's `state`, which still points to the old player state.
    EXPECT_EQ(Record("p1").StoredCurrency, 30);  // the old record is left as it was
    Scheduler::Start();
    // The completion queued by the build was due at 1000; had Reset left it in the queue, this
    // pass would fill the new store.
    RunTo(kStart + 5 * kCycle);
    EXPECT_EQ(generator.Stored().Value(), 0);
}

}  // namespace
}  // namespace hb
