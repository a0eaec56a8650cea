/*
 * Checks the model behind the build confirmation dialog, from a build request to the player's
 * answer. The model installs a function in the generators module; calling it with a place and an
 * answer function opens the dialog with that place's texts, and BuildResult passes the answer back
 * and closes it. At most one request is pending, and the installed function must go away together
 * with the model.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/Localization.h"
#include "platform/LocalizationTables.h"
#include "services/tutorial/TutorialFakes.h"
#include "ui/BuildConfirmModel.h"
#include "ui/GuiScene.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

// Build requests come from the generators module: each one carries its answer function.
class BuildConfirmModelTest : public ::testing::Test {
protected:
    BuildConfirmModelTest() {
        generators.GetGenerator(PlaceId("p1")).SetTexts("Place1Name", "Place1Desc", "p1");
        generators.GetGenerator(PlaceId("p2")).SetTexts("Place2Name", "Place2Desc", "p2");
        // Runs in the constructor body, when the member initialisers below have already added the
        // dialog and the model to the manager.
        ui.gui.Init();
    }

    /// Asks to build `place`; the answers it gets are appended to `answers`.
    void Request(const char* place) {
        // The place is captured as a pointer, so its text must outlive the answer; the tests pass
        // string literals.
        generators.BuildFunc()(PlaceId(place), [this, place](bool yes) {
            answers.push_back(std::string(place) + (yes ? " yes" : " no"));
        });
    }

    FakeGeneratorsModule generators;  // outlives the scene, whose manager owns the model
    testing::GuiScene ui;
    testing::RecordingDialog<BuildConfirmModel>& dialog = ui.AddDialog<BuildConfirmModel>("dialog");
    BuildConfirmModel& model = ui.gui.AddModel(std::make_unique<BuildConfirmModel>(generators, ui.gui));
    std::vector<std::string> answers;
};

TEST_F(BuildConfirmModelTest, EveryBuildRequestOpensTheDialogWithThePlacesTexts) {
    Localization::SetTables(
        LocalizationTables("en", {{"Place1Name", "Bakery"}, {"Place1Desc", "Warm bread"}}));
    Request("p1");
    EXPECT_TRUE(ui.gui.IsShown<BuildConfirmModel>());
    EXPECT_EQ(model.Name().Value(), "Bakery");
    EXPECT_EQ(model.Desc().Value(), "Warm bread");
    // The tables are global, so they are cleared to keep these texts out of the tests that run
    // later.
    Localization::Reset();
}

TEST_F(BuildConfirmModelTest, AnswersEachRequestOnceAndThenCloses) {
    const struct {
        bool accept;
        const char* want;
    } cases[] = {{true, "p1 yes"}, {false, "p1 no"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        answers.clear();
        Request("p1");
        model.BuildResult(c.accept);
        model.BuildResult(c.accept);  // a second tap during the hide animation
        // A single entry for two calls: the first used up the request, so the second had nothing
        // left to answer.
        EXPECT_THAT(answers, ElementsAre(c.want));
        EXPECT_FALSE(ui.gui.IsShown<BuildConfirmModel>());
    }
}

TEST_F(BuildConfirmModelTest, ANewerRequestReplacesTheUnansweredOne) {
    Request("p1");
    Request("p2");
    // This test sets no tables, so the text key itself comes back as the name.
    EXPECT_EQ(model.Name().Value(), "Place2Name");
    model.BuildResult(true);
    // The first request gets no answer at all, not even a no.
    EXPECT_THAT(answers, ElementsAre("p2 yes"));
}

TEST(BuildConfirmModel, BuildsNeedNoAnswerOnceTheModelIsGone) {
    FakeGeneratorsModule generators;
    testing::GuiScene ui;
    {
        // The model installs its function on construction and takes it out on destruction, so the
        // generators, which live longer, cannot call into a dead object.
        BuildConfirmModel model(generators, ui.gui);
        EXPECT_TRUE(generators.BuildFunc());
    }
    EXPECT_FALSE(generators.BuildFunc());
}

}  // namespace
}  // namespace hb
