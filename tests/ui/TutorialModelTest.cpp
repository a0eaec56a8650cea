/*
 * Drives a tutorial executor by hand and checks what the overlay's model publishes and when the
 * overlay is on screen. StepStated opens the overlay with the step's message, marked element and
 * input flag; StepDone closes it. The recording screen writes its visibility changes to ui.log, so
 * the tests can compare their order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/Localization.h"
#include "platform/LocalizationTables.h"
#include "services/tutorial/TutorialExecutor.h"
#include "ui/GuiScene.h"
#include "ui/TutorialModel.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

TutorialStep Step(std::string message, std::string marker, bool blockInput) {
    TutorialStep step;
    step.Message = std::move(message);
    step.MarkElement = std::move(marker);
    step.BlockInput = blockInput;
    return step;
}

class TutorialModelTest : public ::testing::Test {
protected:
    TutorialModelTest() {
        // The table holds one key. The "A" used in the second test has no entry and comes through
        // as it is.
        Localization::SetTables(LocalizationTables("en", {{"TutorialBuildPlace", "Build your first place"}}));
        ui.gui.Init();
        // Drops what start-up may have logged, so that the tests compare just the changes their
        // own steps cause.
        ui.log.clear();
    }
    ~TutorialModelTest() override { Localization::Reset(); }

    PlayerState state;  // the services outlive the scene, whose manager owns the model
    TutorialExecutor tutorial{
        {}, std::make_shared<BalanceData>(), [this]() -> PlayerState& { return state; }};
    testing::GuiScene ui;
    testing::RecordingScreen<TutorialModel>& overlay = ui.AddScreen<TutorialModel>("overlay");
    TutorialModel& model = ui.gui.AddModel(std::make_unique<TutorialModel>(tutorial, ui.gui));
};

TEST_F(TutorialModelTest, AStepOpensTheOverlayWithItsMessageAndMarkedElement) {
    const TutorialStep build = Step("TutorialBuildPlace", "place1", true);
    tutorial.StepStated(build);
    EXPECT_EQ(model.Message().Value(), "Build your first place");
    EXPECT_EQ(model.ShowHint().Value(), "place1");
    EXPECT_TRUE(model.BlockInput().Value());
    // Compared by address: the model points to the caller's step, which therefore has to stay
    // alive while it is current.
    EXPECT_EQ(model.CurrentStep(), &build);
    EXPECT_THAT(ui.log, ElementsAre("overlay:shown"));
}

TEST_F(TutorialModelTest, TheOverlayClosesBetweenStepsAndAnnouncesTheEnd) {
    const TutorialStep first = Step("A", "place1", true);
    const TutorialStep second = Step("A", "", false);
    std::vector<std::string> messages;
    // Subscribing delivers the current value at once, which is why the list checked below starts
    // with an empty message.
    Subscription followed =
        model.Message().Subscribe([&](const std::string& text) { messages.push_back(text); });
    int done = 0;
    // One number checks both count and order: a call after closing adds 1, a call while the
    // overlay is still shown adds 100.
    model.onStepDone().Add([&] { done += ui.gui.IsShown<TutorialModel>() ? 100 : 1; });

    tutorial.StepStated(first);
    tutorial.StepDone();
    tutorial.StepStated(second);
    EXPECT_EQ(done, 1) << "announced after the overlay closed";
    EXPECT_THAT(ui.log, ElementsAre("overlay:shown", "overlay:hidden", "overlay:shown"));
    EXPECT_THAT(messages, ElementsAre("", "A")) << "the same message is not announced again";
    EXPECT_EQ(model.ShowHint().Value(), "");

    tutorial.StepDone();  // the last step
    EXPECT_FALSE(ui.gui.IsShown<TutorialModel>());
}

}  // namespace
}  // namespace hb
