/*
 * Checks when an animated screen reports that it is shown or hidden, and when its object is
 * switched off. AnimatedDialog gives a recording dialog a real show and hide state machine, and
 * the tests step through frames to look just before and just after each animation ends. The last
 * test leaves the animator out, where both changes happen within the call.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "ui/GuiScene.h"
#include "ui/ScreenStates.h"

namespace hb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct DialogModel : IViewModel {};

constexpr float ShowSec = 0.2f;
constexpr float HideSec = 0.3f;

// A dialog with the standard state machine on its own object.
struct AnimatedDialog : testing::GuiScene {
    AnimatedDialog() {
        engine::Animator& animator = dialog.Object().AddComponent<engine::Animator>();
        ScreenStates::AddTo(animator, ShowSec, HideSec);
        dialog.SetAnimator(animator);
    }
    void Run(double seconds) {
        // Run(0.1) makes five frames, at t = 0, 0.02, 0.04, 0.06 and 0.08. The small margin keeps
        // rounding in the running sum from adding a sixth.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) {
            Frame();
        }
    }
    bool Active() const { return dialog.Object().ActiveSelf(); }

    // Initialised after the GuiScene base and before the constructor body, which already uses the
    // dialog.
    testing::RecordingDialog<DialogModel>& dialog = AddDialog<DialogModel>("dialog");
};

TEST(BaseAnimatedScreen, ReportsShownAndHiddenWhenItsAnimationsEnd) {
    AnimatedDialog ui;
    ui.gui.Show<DialogModel>(true);
    EXPECT_TRUE(ui.Active());
    ui.Run(ShowSec - 0.04);
    EXPECT_THAT(ui.log, IsEmpty()) << "the show animation still plays";
    ui.Run(0.1);
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown"));

    ui.gui.Close<DialogModel>();
    ui.Run(HideSec - 0.04);
    // The object has to stay active until the animation ends, or the player would never see it
    // play.
    EXPECT_TRUE(ui.Active()) << "visible while the hide animation plays";
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown"));
    ui.Run(0.1);
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown", "dialog:hidden"));
    EXPECT_FALSE(ui.Active());

    ui.gui.Show<DialogModel>(true);  // a second round plays from the start
    ui.Run(ShowSec + 0.1);
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown", "dialog:hidden", "dialog:shown"));
}

TEST(BaseAnimatedScreen, ShownAgainDuringItsHideAnimationItStaysOnShow) {
    AnimatedDialog ui;
    ui.gui.Show<DialogModel>(true);
    ui.Run(ShowSec + 0.1);
    ui.gui.Close<DialogModel>();
    // Halfway through the 0.3 second hide animation, so the close is still unfinished when the
    // dialog is shown again.
    ui.Run(HideSec / 2);
    ui.gui.Show<DialogModel>(true);
    // Long enough for both the rest of the hide animation and a full show animation, so a late
    // "hidden" from the interrupted close would appear in the log.
    ui.Run(HideSec + ShowSec + 0.1);
    EXPECT_TRUE(ui.Active());
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown", "dialog:shown"));
}

TEST(BaseAnimatedScreen, WithoutAStateMachineItAppearsAndDisappearsAtOnce) {
    testing::GuiScene ui;
    auto& dialog = ui.AddDialog<DialogModel>("dialog");
    ui.gui.Show<DialogModel>(true);
    EXPECT_TRUE(dialog.Object().ActiveSelf());
    ui.gui.Close<DialogModel>();
    EXPECT_FALSE(dialog.Object().ActiveSelf());
    // No frame has run, so both reports came from inside Show and Close.
    EXPECT_THAT(ui.log, ElementsAre("dialog:shown", "dialog:hidden"));
}

}  // namespace
}  // namespace hb
