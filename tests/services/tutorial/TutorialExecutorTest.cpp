/*
 * Drives a real TutorialExecutor and its place, currency and interface executors over fake game
 * modules, and checks which steps start, which end and what is stored. Start turns a list of named
 * steps into a balance, builds the engine and starts it. The tests then build places, add currency
 * or press markers, and those events come back through the executors as ended steps. The player
 * state, the fake modules and the done count outlive a Start call, so a second call in one test
 * acts as a restart over what was saved, while the engine and the list of started ids begin
 * afresh.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "services/tutorial/InterfaceExecutor.h"
#include "services/tutorial/PlaceTakenExecutor.h"
#include "services/tutorial/TutorialExecutor.h"
#include "services/tutorial/TutorialFakes.h"
#include "services/tutorial/WaitCurrencyExecutor.h"
#include "statistic/AllStats.h"
#include "statistic/FakeAnalyticsSdks.h"

namespace hb {
namespace {

TutorialStep Step(std::string next, Trigger done, bool milestone = false) {
    TutorialStep step;
    step.NextStep = std::move(next);
    step.Done = std::move(done);
    step.IsMilestone = milestone;
    step.Message = "msg";
    return step;
}
Trigger Place(std::string place) {
    Trigger trigger;
    trigger.PlaceTaken = std::move(place);
    return trigger;
}
// The trigger is met at this amount or above it: 150 held satisfies 100, and exactly 1000
// satisfies 1000.
Trigger Soft(double amount) {
    Trigger trigger;
    trigger.CurrencyReached = Currency{"Soft", amount, ""};
    return trigger;
}
Trigger Button(std::string marker) {
    Trigger trigger;
    trigger.ButtonClicked = std::move(marker);
    return trigger;
}

class TutorialExecutorTest : public testing::Test {
protected:
    // AllStats and the markers holder are shared by the whole process, so they are cleared here as
    // well as in the destructor; a marker or SDK left by another test would change the results.
    TutorialExecutorTest() {
        auto social = std::make_unique<FakeSocialSdk>();
        // The plain pointer has to be taken before the move. AllStats owns the fake from then on,
        // and the pointer is good until AllStats::Reset in the destructor.
        stats = social.get();
        AllStats::SetSocialSdk(std::move(social));
        InterfaceMarkersHolder::ResetInstance();
    }
    ~TutorialExecutorTest() override {
        AllStats::Reset();
        InterfaceMarkersHolder::ResetInstance();
    }

    /// Builds the engine anew over the current state, as a restart does.
    TutorialExecutor& Start(std::vector<std::pair<std::string, TutorialStep>> script, std::string first) {
        auto data = std::make_shared<BalanceData>();
        for (auto& [id, step] : script) {
            data->Tutorial[id] = step;
        }
        data->Common.StartTutorialStep = std::move(first);
        // Kept as a member because the handler below looks up step ids in this same map.
        balance = data;
        std::vector<std::unique_ptr<ITutorialStepExecutor>> executors;
        executors.push_back(std::make_unique<PlaceTakenExecutor>(generators));
        executors.push_back(std::make_unique<WaitCurrencyExecutor>(currency));
        executors.push_back(std::make_unique<InterfaceExecutor>(InterfaceMarkersHolder::Instance()));
        // The engine gets a function that returns the state instead of the state itself, so a test
        // can replace `state` and later progress goes to the new object.
        tutorial = std::make_unique<TutorialExecutor>(std::move(executors), balance,
                                                      [this]() -> PlayerState& { return *state; });
        started.clear();
        // Both subscriptions come before StartTutorial because the first step starts inside that
        // call, and steps already satisfied also end there. The announcement carries a step
        // without its id, so the id is found by comparing addresses with the steps in the balance;
        // an announced copy would match none of them and go unrecorded.
        stepStated = tutorial->StepStated.Subscribe([this](const TutorialStep& step) {
            for (const auto& [id, known] : balance->Tutorial) {
                if (&known == &step) {
                    started.push_back(id);
                }
            }
        });
        // Start does not reset the count, so it adds up over all the runs within one test.
        stepDone = tutorial->StepDone.Subscribe([this] { ++doneCount; });
        tutorial->StartTutorial();
        return *tutorial;
    }

    // Each step waits for its own place, and only B is a milestone.
    std::vector<std::pair<std::string, TutorialStep>> AtoBtoC() {
        return {
            {"A", Step("B", Place("p1"))}, {"B", Step("C", Place("p2"), true)}, {"C", Step("", Place("p3"))}};
    }

    FakeSocialSdk* stats = nullptr;
    FakeGeneratorsModule generators;
    FakeCurrencyModule currency;
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    std::shared_ptr<const BalanceData> balance;
    std::unique_ptr<TutorialExecutor> tutorial;
    std::vector<std::string> started;
    int doneCount = 0;
    Subscription stepStated;
    Subscription stepDone;
    LogCapture log;
};

TEST_F(TutorialExecutorTest, ProgressIsStoredAtMilestonesAndTheLastStepCompletesTheTutorial) {
    Start(AtoBtoC(), "A");
    generators.Build(PlaceId("p1"));
    EXPECT_FALSE(state->TutorialStep.has_value());  // A is no milestone
    generators.Build(PlaceId("p2"));
    // What is stored is the step to resume at, not the one just ended: ending milestone B stores
    // C.
    EXPECT_EQ(state->TutorialStep, "C");
    EXPECT_FALSE(state->TutorialComplete);
    generators.Build(PlaceId("p3"));
    EXPECT_TRUE(state->TutorialComplete);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(doneCount, 3);
    EXPECT_EQ(log.Count("[Tutorial] End step "), 3);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "[Tutorial] End step C");
    // One social event is sent for each ended step, milestone or not, so index 1 belongs to B.
    ASSERT_EQ(stats->events.size(), 3u);
    EXPECT_EQ(stats->events[1].name, "TutorialStepDone");
    EXPECT_EQ(stats->events[1].parameters, (AnalyticsParams{{"Id", std::string("B")}}));
}

TEST_F(TutorialExecutorTest, ARestartBeforeAnyMilestoneResumesAtTheFirstStep) {
    PressableMarker marker("go");
    InterfaceMarkersHolder::Instance().Register(marker);
    auto script = AtoBtoC();
    // A waits for a button here because built places stay built in `generators` across Start
    // calls. With the place trigger, A would be met at once on the second start and B would be
    // listed too.
    script[0].second.Done = Button("go");
    Start(script, "A");
    marker.Press();
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));

    Start(script, "A");  // restart after A: no milestone yet
    EXPECT_EQ(started, (std::vector<std::string>{"A"}));
}

TEST_F(TutorialExecutorTest, ARestartAfterTheMilestoneResumesAtTheNextStep) {
    Start(AtoBtoC(), "A");
    generators.Build(PlaceId("p1"));
    generators.Build(PlaceId("p2"));
    Start(AtoBtoC(), "A");
    // p1 and p2 are still built, yet neither A nor B is announced again: the run begins directly
    // at the stored step.
    EXPECT_EQ(started, (std::vector<std::string>{"C"}));
    generators.Build(PlaceId("p3"));
    EXPECT_TRUE(state->TutorialComplete);

    Start(AtoBtoC(), "A");  // complete: nothing is shown any more
    EXPECT_TRUE(started.empty());
}

TEST_F(TutorialExecutorTest, APlaceStepWaitsForItsOwnPlaceAndAnAlreadyBuiltPlaceCompletesAtOnce) {
    Start({{"A", Step("B", Place("p1"))}, {"B", Step("", Place("p1"))}}, "A");
    // Another place being built while A waits for p1 must leave A open.
    generators.Build(PlaceId("p2"));
    EXPECT_EQ(doneCount, 0);
    generators.Build(PlaceId("p1"));
    // B names p1 too, built by now: it must not lock the player on it.
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(doneCount, 2);
    EXPECT_TRUE(state->TutorialComplete);
}

TEST_F(TutorialExecutorTest, AReachedAmountCompletesAtOnceAndOnlyOnce) {
    currency.Receive("Soft", 150);
    Start({{"A", Step("B", Soft(100))}, {"B", Step("", Soft(1000))}}, "A");
    // The 150 held at the start covers A's 100, so A ends during Start and B, which needs 1000, is
    // left waiting.
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(doneCount, 1);

    currency.Receive("Soft", 10);  // still below B's amount; A does not end again
    EXPECT_EQ(doneCount, 1);
    // 150 + 10 + 840 is exactly 1000, which ends B. The further 1 below changes the amount again
    // but finds no step left to end.
    currency.Receive("Soft", 840);
    EXPECT_EQ(doneCount, 2);
    currency.Receive("Soft", 1);
    EXPECT_EQ(doneCount, 2);
}

TEST_F(TutorialExecutorTest, AButtonStepWaitsForItsMarkerAndOnePress) {
    Start({{"A", Step("B", Button("shop"))}, {"B", Step("", Place("p1"))}}, "A");
    // The marker is registered only after step A has begun waiting for it, so the executor has to
    // notice markers that appear later.
    PressableMarker marker("shop");
    InterfaceMarkersHolder::Instance().Register(marker);
    marker.Press();
    // The first press has ended A, so this one must have no effect on B, which waits for a place.
    marker.Press();
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
}

TEST_F(TutorialExecutorTest, ATriggerWithSeveralConditionsEndsItsStepOnceAndNeverALaterOne) {
    PressableMarker marker("build");
    InterfaceMarkersHolder::Instance().Register(marker);
    // Conditions in one trigger are alternatives: the first one met ends the step, and the others
    // must then stop counting.
    Trigger both = Place("p1");
    both.ButtonClicked = "build";
    Start({{"A", Step("B", both)}, {"B", Step("C", Soft(500))}, {"C", Step("", Soft(900))}}, "A");

    marker.Press();                   // ends A
    generators.Build(PlaceId("p1"));  // A's other condition: must not end B
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    currency.Receive("Soft", 500);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(doneCount, 2);
}

TEST_F(TutorialExecutorTest, AConditionMetAtOnceLeavesTheExecutorsToTheNextStep) {
    // A's amount is held already, so A ends while it is being armed; its button condition
    // must not take the interface executor from B, which waits on the same marker.
    currency.Receive("Soft", 100);
    PressableMarker marker("ok");
    InterfaceMarkersHolder::Instance().Register(marker);
    Trigger both = Soft(100);
    both.ButtonClicked = "ok";
    Start({{"A", Step("B", both)}, {"B", Step("", Button("ok"))}}, "A");
    EXPECT_EQ(doneCount, 1);
    // A single press has to reach B. Had A's button condition been armed after A ended, B would no
    // longer be the one listening to this marker.
    marker.Press();
    EXPECT_EQ(doneCount, 2);
    EXPECT_TRUE(state->TutorialComplete);
}

TEST_F(TutorialExecutorTest, ProgressGoesIntoTheLiveStateAfterAPrestigeReset) {
    Start(AtoBtoC(), "A");
    generators.Build(PlaceId("p1"));
    // The old object is held so that the end of the test can show nothing was written to it. A
    // ended while it was live, but A is no milestone and stored nothing.
    auto old = state;
    state = std::make_shared<PlayerState>();  // what the logic holds after a reset
    generators.Build(PlaceId("p2"));
    EXPECT_EQ(state->TutorialStep, "C");
    EXPECT_FALSE(old->TutorialStep.has_value());
}

TEST_F(TutorialExecutorTest, AStepMissingFromTheScriptFailsNamingIt) {
    try {
        // The first step is looked up while starting, so the error leaves Start directly, with the
        // missing id quoted in its text.
        Start({{"A", Step("", Place("p1"))}}, "intro");
        FAIL() << "a missing first step starts";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'intro'"), std::string::npos);
    }
    Start({{"A", Step("nowhere", Place("p1"))}}, "A");
    generators.Build(PlaceId("p1"));  // the error ends the build announcement's handler only
    // A missing later step is found only when A ends, inside the build handler. Build returns
    // normally to the test, so the log is where the error can be seen.
    EXPECT_TRUE(log.Contains("step 'nowhere' is not in the balance"));
}

TEST_F(TutorialExecutorTest, AnUnknownCurrencyIsADataError) {
    Trigger gems;
    gems.CurrencyReached = Currency{"Gems", 1, ""};
    // The fake holds Soft, Hard and Prestige only. The error comes out while the step is being
    // armed, before any amount changes.
    EXPECT_THROW(Start({{"A", Step("", gems)}}, "A"), std::out_of_range);
}

}  // namespace
}  // namespace hb
