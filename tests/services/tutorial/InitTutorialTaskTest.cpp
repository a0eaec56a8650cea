#include <gtest/gtest.h>

#include "services/tutorial/InitTutorialTask.h"
#include "services/tutorial/LogicChainFixture.h"
#include "services/tutorial/TutorialExecutor.h"

namespace hb {
namespace {

TutorialStep Step(std::string next, std::string place, bool milestone, std::string blockFor = "") {
    TutorialStep step;
    step.NextStep = std::move(next);
    step.Done.PlaceTaken = std::move(place);
    step.IsMilestone = milestone;
    step.BlockInput = !blockFor.empty();
    step.MarkElement = std::move(blockFor);
    return step;
}

class InitTutorialTaskTest : public LogicChainFixture {
protected:
    InitTutorialTaskTest() {
        // build p1 (input blocked to its place) -> build p2 -> build p1 again after a reset
        balance->Tutorial["first"] = Step("second", "p1", true, "place-p1");
        balance->Tutorial["second"] = Step("third", "p2", true, "place-p2");
        balance->Tutorial["third"] = Step("", "p1", false);
        balance->Common.StartTutorialStep = "first";
    }
    /// The chain up to the tutorial, then what its end does: start the tutorial and the scheduler.
    TutorialExecutor& Launch() {
        Run();
        InitTutorialTask task;
        task.Start();
        EXPECT_TRUE(task.IsDone());
        TutorialExecutor& tutorial = *ServiceHolder::Tutorial();
        tutorial.StartTutorial();
        Scheduler::Start();
        return tutorial;
    }
};

TEST_F(InitTutorialTaskTest, AStepThatBlocksInputLetsOnlyItsElementThroughUntilItIsDone) {
    Launch();
    EXPECT_EQ(InputReceiver::Reciever(), "place-p1");
    ServiceHolder::Logic()->CurrencyModule().Receive("Soft", 10);
    Build("p1");
    EXPECT_EQ(InputReceiver::Reciever(), "place-p2");  // the next step blocks too
    Build("p2");
    EXPECT_EQ(InputReceiver::Reciever(), "");  // the third step does not block
    EXPECT_TRUE(log.Contains("[Tutorial] End step second"));
}

TEST_F(InitTutorialTaskTest, ARestartResumesAfterTheLastMilestoneWithInputBlockedAgain) {
    Launch();
    ServiceHolder::Logic()->CurrencyModule().Receive("Soft", 10);
    Build("p1");
    ServiceHolder::Logic()->Save();
    log.Clear();

    Launch();  // restart on the save
    EXPECT_EQ(ServiceHolder::Logic()->State()->TutorialStep, "second");
    EXPECT_EQ(InputReceiver::Reciever(), "place-p2");
    EXPECT_EQ(log.Count("[Tutorial] End step "), 0);  // resumed at "second", not replayed from "first"
}

TEST_F(InitTutorialTaskTest, ARestartOnAStepWhosePlaceIsBuiltDoesNotLockThePlayer) {
    Launch();
    ServiceHolder::Logic()->CurrencyModule().Receive("Soft", 10);
    Build("p1");
    Build("p2");
    // A save taken while "second" ran although p2 was built already.
    ServiceHolder::State()->TutorialStep = "second";
    ServiceHolder::State()->TutorialComplete = false;
    ServiceHolder::Logic()->Save();

    log.Clear();
    Launch();
    // "second" ends at once, and so does "third", whose place p1 is built too.
    EXPECT_EQ(InputReceiver::Reciever(), "");
    EXPECT_EQ(ServiceHolder::Logic()->State()->TutorialStep, "third");
    EXPECT_TRUE(ServiceHolder::Logic()->State()->TutorialComplete);
    EXPECT_EQ(log.Count("[Tutorial] End step "), 2);
}

TEST_F(InitTutorialTaskTest, ProgressAfterAPrestigeResetLandsInTheLiveState) {
    Launch();
    LogicService& logic = *ServiceHolder::Logic();
    logic.CurrencyModule().Receive("Soft", 10);
    Build("p1");
    const std::shared_ptr<PlayerState> startState = ServiceHolder::State();
    logic.Reborn();
    ASSERT_NE(logic.State(), startState);

    Build("p2");
    EXPECT_EQ(logic.State()->TutorialStep, "third");
    EXPECT_EQ(startState->TutorialStep, "second");  // the state of start-up is no longer written
    logic.Save();
    EXPECT_EQ(DataReader::LoadStateFormPrefs(*balance)->TutorialStep, "third");
}

TEST_F(InitTutorialTaskTest, ACompleteTutorialShowsNothingAndBlocksNothing) {
    Run();
    ServiceHolder::State()->TutorialComplete = true;
    InitTutorialTask task;
    task.Start();
    int stepsStarted = 0;
    ServiceHolder::Tutorial()->StepStated.Add([&](const TutorialStep&) { ++stepsStarted; });
    ServiceHolder::Tutorial()->StartTutorial();
    EXPECT_EQ(stepsStarted, 0);
    EXPECT_EQ(InputReceiver::Reciever(), "");
}

TEST_F(InitTutorialTaskTest, FailsClearlyWithoutTheLogic) {
    InitTutorialTask task;
    EXPECT_THROW(task.Start(), std::logic_error);
    EXPECT_FALSE(task.IsDone());
}

}  // namespace
}  // namespace hb
