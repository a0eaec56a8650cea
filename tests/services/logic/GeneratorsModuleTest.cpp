/*
 * Tests how the generators module binds a saved state, builds places, passes upgrade mode and
 * speed changes to its generators, and works out what was earned while the player was away. The
 * fixture's state, wallet, boosts and clock are shared with the module, so a test prepares saved
 * records first, binds with Init or CatchUp, and then reads the results from both the generators
 * and the state. A catch-up also leaves a separate record of the absence, which ApplySimulated
 * pays out again on top of the stores and Reset drops.
 */
#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "services/logic/EconomyFixture.h"
#include "services/logic/GeneratorsModule.h"

namespace hb {
namespace {

class GeneratorsModuleTest : public EconomyTest {
protected:
    double Stored(const char* place) { return module.GetGenerator(PlaceId(place)).Stored().Value(); }

    /// The start-up catch-up as the logic service runs it: bind, then each expired boost's
    /// segment (earliest end first) and its removal, then up to now, then production.
    void CatchUp(std::shared_ptr<PlayerState> bound) {
        module.Init(bound);
        // Held in a local variable, so that RemoveBoost inside the loop cannot disturb the list
        // being walked.
        auto passed = boosts.GetPassedGetEndTimes();
        // Each segment has to be simulated while the boosts that covered it are still in force, so
        // the earliest end must come first. The stable sort leaves boosts with equal ends in the
        // order they were reported.
        std::stable_sort(passed.begin(), passed.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& [boost, end] : passed) {
            module.SimulateTo(end);
            boosts.RemoveBoost(boost);
        }
        // The last segment runs from the latest boost end to now, with the expired boosts already
        // removed. With no expired boost it is the whole absence.
        module.SimulateTo(time.Now());
        module.StartProduce();
    }

    GeneratorsModule module{balance, state, wallet, boosts, time, rewards, speedup};
};

TEST_F(GeneratorsModuleTest, SavedPlaceTheBalanceLacksIsSkippedAndKept) {
    state->Generators.emplace("gone", GeneratorData{.IsActive = true, .StoredCurrency = 7});
    LogCapture log;
    module.Init(state);
    EXPECT_TRUE(log.Contains("gone"));
    EXPECT_THROW(module.GetGenerator(PlaceId("gone")), std::out_of_range);
    // The place is marked active, so its stored 7 would be at risk if the simulation touched
    // records that have no generator.
    module.SimulateTo(kStart + 1e6);
    EXPECT_EQ(state->Generators.at("gone").StoredCurrency, 7);
    EXPECT_TRUE(log.Contains("Simulate to : p1,0|p2,0|p3,0|p4,0"));
}

TEST_F(GeneratorsModuleTest, BuildAsksForConfirmationAndAnnouncesTheStart) {
    module.Init(state);
    std::vector<std::string> built;
    Subscription subscription =
        module.BuiltNew.Subscribe([&](const PlaceId& place) { built.push_back(place.Value()); });
    std::function<void(bool)> answer;
    module.BuildFunc(
        [&](const PlaceId&, std::function<void(bool)> callback) { answer = std::move(callback); });

    module.Build(PlaceId("p1"));  // cannot pay: ignored
    wallet.Receive("Soft", 100);
    module.SetUpgradeState(true);
    module.Build(PlaceId("p1"));  // upgrade mode: ignored
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(answer);

    // The wallet now holds the 100 that p1 costs, so from here the build gets as far as the
    // question.
    module.SetUpgradeState(false);
    module.Build(PlaceId("p1"));
    answer(false);
    EXPECT_EQ(built, std::vector<std::string>{"p1"});  // announced, though declined
    EXPECT_FALSE(Record("p1").IsActive);
    // The earlier refusal leaves nothing behind: the place can be asked for again, and this
    // overwrites the captured answer with a new one.
    module.Build(PlaceId("p1"));
    std::function<void(bool)> second;
    module.BuildFunc(
        [&](const PlaceId&, std::function<void(bool)> callback) { second = std::move(callback); });
    module.Build(PlaceId("p1"));  // asked again before the first answer
    answer(true);
    EXPECT_TRUE(Record("p1").IsActive);
    EXPECT_EQ(Soft(), 0);
    // Gives the new generator one finished batch of 10. A second build through the older callback
    // would show up as a change in that amount.
    module.GetGenerator(PlaceId("p1")).SkipTime(5000);
    second(true);  // built by now: its batch stays
    EXPECT_EQ(Stored("p1"), 10);

    // With no confirmation function set, Build goes ahead at once without asking.
    module.BuildFunc(nullptr);
    wallet.Receive("Soft", 100);
    module.Build(PlaceId("p2"));
    EXPECT_TRUE(Record("p2").IsActive);
    // Three requests for p1 reached the question and one built p2. The two ignored calls at the
    // top added nothing.
    EXPECT_EQ(built, (std::vector<std::string>{"p1", "p1", "p1", "p2"}));
}

TEST_F(GeneratorsModuleTest, UpgradeModeAndSpeedupsReachEveryGenerator) {
    module.Init(state);
    wallet.Receive("Soft", 200);
    module.Build(PlaceId("p1"));
    module.Build(PlaceId("p2"));
    std::vector<std::string> sped;
    Subscription subscription =
        module.Speedup.Subscribe([&](const PlaceId& p, bool) { sped.push_back(p.Value()); });
    boosts.SetSpeed("p2", 2);
    EXPECT_EQ(sped, std::vector<std::string>{"p2"});

    // Both places get a finished batch, so a false CanCollect below can come only from upgrade
    // mode and not from an empty store.
    module.GetGenerator(PlaceId("p1")).SkipTime(5000);
    module.GetGenerator(PlaceId("p2")).SkipTime(5000);
    module.SetUpgradeState(true);
    EXPECT_FALSE(module.GetGenerator(PlaceId("p1")).CanCollect());
    EXPECT_FALSE(module.GetGenerator(PlaceId("p2")).CanCollect());
    module.SetUpgradeState(false);
    EXPECT_TRUE(module.GetGenerator(PlaceId("p2")).CanCollect());
}

TEST_F(GeneratorsModuleTest, OfflineCatchUpRunsSegmentBySegmentAndRecordsTheWholeAbsence) {
    for (const char* place : {"p1", "p2"}) {
        Record(place).IsActive = true;
        // An absence of 30 cycles, cut by the boost ends into three segments of 10 cycles each.
        Record(place).LastCollectTime = kStart - 30 * kCycle;
    }
    Record("p1").IsAutomated = true;
    Record("p3").IsAutomated = true;                       // automated in advance, never built
    boosts.SetTimed("x3", "p1", 3, kStart - 10 * kCycle);  // in file order, ends later
    boosts.SetTimed("x2", "p1", 2, kStart - 20 * kCycle);
    LogCapture log;

    CatchUp(state);

    // p1: 10 cycles at x6, 10 at x3, 10 unboosted; p2: its one finished manual cycle.
    EXPECT_EQ(boosts.removed, (std::vector<std::string>{"x2", "x3"}));
    // Base income is 10 a cycle: 10 x 10 x 6 = 600 while both boosts run, 10 x 10 x 3 = 300 after
    // x2 ends, and 10 x 10 = 100 after x3 ends.
    EXPECT_EQ(Stored("p1"), 600 + 300 + 100);
    EXPECT_EQ(Stored("p2"), 10);
    EXPECT_EQ(Stored("p3"), 0);
    EXPECT_EQ(module.Simulated().Value(), 1010);
    // One line for each of the two boost ends and one for the run up to now.
    EXPECT_EQ(log.Count("Simulate to : "), 3);
    EXPECT_TRUE(log.Contains("Simulate to : p1,600|p2,10|p3,0|p4,0"));
    EXPECT_TRUE(log.Contains("WRITE STORED VALUES: p1,1000|p2,10|p3,0|p4,0"));

    // Regaining focus later adds to the stores, not to the record.
    Scheduler::Start();
    time.Advance(5 * kCycle);
    module.SimulateToNow();
    Scheduler::DoUpdate();
    EXPECT_EQ(Stored("p1"), 1050);
    EXPECT_EQ(Stored("p2"), 10);  // no second batch from the cancelled completion
    EXPECT_EQ(module.Simulated().Value(), 1010);
    EXPECT_TRUE(log.Contains("ALREADY HAS STORED VALUES: p1,1000|p2,10|p3,0|p4,0"));

    module.ApplySimulated();
    // The store of 1050 plus the recorded 1000. Likewise p2 goes from 10 to 20.
    EXPECT_EQ(Stored("p1"), 2050);
    EXPECT_EQ(Stored("p2"), 20);
    EXPECT_EQ(Record("p1").StoredCurrency, 2050);
    EXPECT_EQ(module.Simulated().Value(), 0);
    EXPECT_TRUE(log.Contains("Apply: p1,2050|p2,20|p3,0|p4,0"));
    module.ApplySimulated();  // nothing recorded: changes no store
    module.ClearSimulated();
    EXPECT_EQ(Stored("p1"), 2050);
}

TEST_F(GeneratorsModuleTest, PrestigeResetDropsTheOldRunsRecord) {
    Record("p1").IsActive = true;
    Record("p1").IsAutomated = true;
    Record("p1").LastCollectTime = kStart - 50 * kCycle;
    CatchUp(state);
    EXPECT_EQ(module.Simulated().Value(), 500);

    auto next = PlayerState::CreateNew(balance, 0, 0, 0);
    // The wallet must follow the module to the new state, or later payments would go to the old
    // run.
    wallet.Init(next);
    CatchUp(next);
    module.Reset();
    // Nothing is active in the new state, so a value left here could come only from the 500 of the
    // old run.
    EXPECT_EQ(module.Simulated().Value(), 0);
    module.ApplySimulated();
    EXPECT_EQ(Stored("p1"), 0);
    EXPECT_EQ(next->Generators.at("p1").StoredCurrency, 0);

    // The new run's next catch-up records again.
    next->Generators.at("p2").IsActive = true;
    next->Generators.at("p2").LastCollectTime = kStart;
    time.Advance(2 * kCycle);
    CatchUp(next);
    // Two cycles have passed, but p2 is not automated and stops after one batch of 10.
    EXPECT_EQ(module.Simulated().Value(), 10);
}

}  // namespace
}  // namespace hb
