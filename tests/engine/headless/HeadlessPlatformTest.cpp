/*
 * Checks how HeadlessPlatform turns scripted input into the InputState and PlatformEvents of a
 * frame. Whatever a test scripts between two polls shows up together in the next one. The same two
 * objects are passed to each poll of a test, so held state has to carry over while the this-frame
 * flags have to be cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"
#include "engine/headless/HeadlessPlatform.h"

namespace hb::engine {
namespace {

class HeadlessPlatformTest : public testing::Test {
protected:
    void Poll() { platform.Poll(input, events); }
    HeadlessPlatform platform;
    InputState input;
    PlatformEvents events;
};

TEST_F(HeadlessPlatformTest, PressAndReleaseLastOneFrame) {
    platform.PressMouse({10, 20});
    Poll();
    EXPECT_TRUE(input.mouseDown[0]);
    EXPECT_TRUE(input.mousePressedThisFrame[0]);
    Poll();
    EXPECT_TRUE(input.mouseDown[0]);
    EXPECT_FALSE(input.mousePressedThisFrame[0]);
    // Button 1 goes down and up between two polls, so one frame must show both flags. Button 0 was
    // held before and now reports its release.
    platform.ClickMouse({30, 40}, 1);
    platform.ReleaseMouse({30, 40});
    Poll();
    EXPECT_FALSE(input.mouseDown[0]);
    EXPECT_TRUE(input.mouseReleasedThisFrame[0]);
    EXPECT_TRUE(input.mousePressedThisFrame[1]);
    EXPECT_TRUE(input.mouseReleasedThisFrame[1]);
    EXPECT_EQ(input.mousePosition, (Vec2{30, 40}));
}

TEST_F(HeadlessPlatformTest, TouchesArePressedMovedAndGoneAfterRelease) {
    platform.TouchDown(0, {1, 1});
    platform.TouchDown(1, {2, 2});
    Poll();
    ASSERT_EQ(input.touches.size(), 2U);
    EXPECT_TRUE(input.touches[1].pressedThisFrame);
    platform.TouchMove(0, {5, 5});
    platform.TouchUp(1, {3, 3});
    Poll();
    ASSERT_EQ(input.touches.size(), 2U);
    EXPECT_FALSE(input.touches[0].pressedThisFrame);
    EXPECT_EQ(input.touches[0].position, (Vec2{5, 5}));
    EXPECT_TRUE(input.touches[1].releasedThisFrame);
    // A released touch stays listed for the poll that reports its release and drops out in the
    // next, leaving finger 0.
    Poll();
    ASSERT_EQ(input.touches.size(), 1U);
    EXPECT_EQ(input.touches[0].fingerId, 0);
}

TEST_F(HeadlessPlatformTest, ClockKeysAndAppEvents) {
    platform.SetStepPerFrame(0.5);
    platform.AdvanceTime(1);
    platform.SetAxes(1, 0);
    platform.TypeText("hi");
    platform.SetFocus(false);
    Poll();
    // AdvanceTime gives 1 and the poll adds its step of 0.5; the second poll brings the clock to
    // 2.
    EXPECT_DOUBLE_EQ(platform.TimeSeconds(), 1.5);
    EXPECT_TRUE(input.horizontalPressedThisFrame);
    EXPECT_EQ(input.typedText, "hi");
    EXPECT_TRUE(events.focusChanged);
    EXPECT_FALSE(events.hasFocus);
    Poll();
    EXPECT_FLOAT_EQ(input.horizontalAxis, 1);  // held
    EXPECT_FALSE(input.horizontalPressedThisFrame);
    EXPECT_TRUE(input.typedText.empty());
    EXPECT_FALSE(events.focusChanged);
    EXPECT_DOUBLE_EQ(platform.TimeSeconds(), 2);
}

}  // namespace
}  // namespace hb::engine
