/*
 * Checks a state machine that moves between named states on parameters, elapsed time or both. The
 * fixture builds a small screen animator and records the reports made on entering its states,
 * along with the progress of its one timed state. The tests set parameters, step the headless
 * engine so that transitions are evaluated, and then read the current state and the reports.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "engine/anim/Animator.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

using Condition = Animator::Condition;
using Mode = Animator::Condition::Mode;

/// A screen's animator: Hidden -> (Show trigger) -> Showing (0.3 s) -> Shown;
/// Shown -> (IsOpen false) -> Hidden; any state -> (Speed > 2) -> Fast.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        SceneObject& screen = headless.engine.GetScene().CreateObject("Screen");
        // The object stays inactive while the states and transitions are added, so the animator
        // starts only with a complete graph. Activating it enters Hidden, the first state added,
        // which gives the first report.
        screen.SetActive(false);
        animator = &screen.AddComponent<Animator>();
        animator->AddParameter("Show", Animator::ParameterType::Trigger);
        animator->AddParameter("IsOpen", Animator::ParameterType::Bool);
        animator->AddParameter("Speed", Animator::ParameterType::Float);
        // Hidden and Shown share this one behaviour, which tells them apart by the state name it
        // is given.
        const auto report =
            std::make_shared<StateCallbackBehaviour>([this](Animator&, const std::string& state) {
                reports.push_back(state == "Shown" ? "shown" : "hidden");
            });
        animator->AddState("Hidden").behaviours.push_back(report);
        // The motion receives progress from 0 to 1, not seconds.
        animator->AddState("Showing", 0.3f).motion = [this](float t) { alpha = t; };
        animator->AddState("Shown").behaviours.push_back(report);
        animator->AddState("Fast");
        animator->AddTransition("Hidden", "Showing", {{"Show", Mode::If}});
        // With no conditions, the final true makes the state's end the only thing that triggers
        // the move.
        animator->AddTransition("Showing", "Shown", {}, true);
        animator->AddTransition("Shown", "Hidden", {{"IsOpen", Mode::IfNot}});
        // An empty source name means any state.
        animator->AddTransition("", "Fast", {{"Speed", Mode::Greater, 2}});
        screen.SetActive(true);
    }

    HeadlessEngine headless;
    Animator* animator = nullptr;
    std::vector<std::string> reports;
    float alpha = 0;
};

TEST_F(AnimatorTest, ScreenReportsShownAndHiddenFromItsStates) {
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    EXPECT_EQ(reports, (std::vector<std::string>{"hidden"}));
    animator->SetBool("IsOpen", true);
    animator->SetTrigger("Show");
    headless.Step(0.02);
    EXPECT_EQ(animator->CurrentState(), "Showing");
    // The step that entered Showing added no time to it, so progress is 0.14 / 0.3, about 0.47.
    // Nine more frames bring 0.32 s, past the end, and the motion must finish at exactly 1.
    headless.Run(7, 0.02);  // 0.14 s into the 0.3 s
    EXPECT_EQ(animator->CurrentState(), "Showing");
    EXPECT_NEAR(alpha, 0.14f / 0.3f, 1e-3f);
    headless.Run(9, 0.02);
    EXPECT_EQ(animator->CurrentState(), "Shown");
    EXPECT_FLOAT_EQ(alpha, 1);
    animator->SetBool("IsOpen", false);
    headless.Step(0.02);
    EXPECT_EQ(reports, (std::vector<std::string>{"hidden", "shown", "hidden"}));
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndConditionsMustAllHold) {
    animator->SetTrigger("Show");
    // Twenty frames are 0.4 s, enough for the 0.3 s state and the steps around it.
    headless.Run(20, 0.02);  // Showing, Shown by exit time, and Hidden again as IsOpen is false
    EXPECT_EQ(reports, (std::vector<std::string>{"hidden", "shown", "hidden"}));
    headless.Run(3, 0.02);  // the trigger was used up
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    animator->SetFloat("Speed", 2);  // not greater than 2
    headless.Step(0.02);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    animator->SetFloat("Speed", 2.5f);
    headless.Step(0.02);
    EXPECT_EQ(animator->CurrentState(), "Fast");
    headless.Step(0.02);  // any-state transitions do not re-enter their own target
    EXPECT_EQ(animator->CurrentState(), "Fast");
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    LogCapture capture;
    animator->SetBool("Missing", true);
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_TRUE(capture.Contains("[Animator] No parameter 'Missing' on 'Screen'"));
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    // A wrong state name throws while the graph is being built, whereas Play above merely returns
    // false.
    EXPECT_THROW(animator->AddTransition("Hidden", "Nowhere", {}), std::invalid_argument);
    // Play jumps straight to the state without any transition, and the state's behaviour still
    // reports the entry.
    EXPECT_TRUE(animator->Play("Shown"));
    EXPECT_EQ(reports.back(), "shown");
}

}  // namespace
}  // namespace hb::engine
