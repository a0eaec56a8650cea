/*
 * Checks how an animator state's entry and exit become a screen's Shown and Hidden reports. The
 * first test plays the states on an object without a screen; the second gives the call its screen
 * directly.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "ui/BaseAnimatedScreen.h"
#include "ui/GuiScene.h"
#include "ui/ScreenCall.h"
#include "ui/ScreenStates.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

struct DialogModel : IViewModel {};

TEST(ScreenCall, WithoutAnAnimatedScreenOnItsObjectItDoesNothing) {
    testing::GuiScene ui;
    engine::SceneObject& plain = ui.headless.engine.GetScene().CreateObject("Plain");
    engine::Animator& animator = plain.AddComponent<engine::Animator>();
    ScreenStates::AddTo(animator, 0.02f, 0.02f);
    // The parameter drives the transitions; three frames of 0.02 s carry the animator through to
    // the state expected below.
    animator.SetBool(BaseAnimatedScreen::IsShownParameter, true);
    ui.Frame();
    ui.Frame();
    ui.Frame();
    EXPECT_TRUE(animator.IsInState(ScreenStates::Shown));
    animator.SetBool(BaseAnimatedScreen::IsShownParameter, false);
    ui.Frame();
    ui.Frame();
    ui.Frame();
    EXPECT_TRUE(animator.IsInState(ScreenStates::Hidden));
    // Hiding a real screen switches its object off; with no screen to report to, the object stays
    // active.
    EXPECT_TRUE(plain.ActiveSelf());
}

TEST(ScreenCall, ReportsToTheScreenItWasGivenAndOnlyItsOwnState) {
    testing::GuiScene ui;
    auto& dialog = ui.AddDialog<DialogModel>("dialog");
    // GuiScene adds dialogs on inactive objects, so it is switched on by hand to make the final
    // check mean something.
    dialog.Object().SetActive(true);
    engine::Animator& elsewhere =
        ui.headless.engine.GetScene().CreateObject("Elsewhere").AddComponent<engine::Animator>();
    // The animator sits on another object, so the reports can reach the dialog only through the
    // pointer given here.
    auto reportShown = std::make_shared<ScreenCall>(ScreenState::Shown, &dialog);
    auto reportHidden = std::make_shared<ScreenCall>(ScreenState::Hidden, &dialog);
    elsewhere.AddState("idle");
    elsewhere.AddState("a").behaviours = {reportShown, reportHidden};
    elsewhere.AddState("b");

    elsewhere.Play("a");  // entering reports only the Shown call
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown"));
    elsewhere.Play("b");  // leaving reports only the Hidden call
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown", "dialog:hidden"));
    EXPECT_FALSE(dialog.Object().ActiveSelf());
}

}  // namespace
}  // namespace hb
