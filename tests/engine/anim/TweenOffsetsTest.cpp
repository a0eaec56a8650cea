/*
 * Checks the pure functions behind punch and shake tweens, which turn a progress from 0 to 1 into
 * an offset relative to full strength. Both start and end at rest, so a tween built on them leaves
 * its target where it was.
 */
#include <gtest/gtest.h>

#include "engine/anim/TweenOffsets.h"

namespace hb::engine {
namespace {

TEST(TweenOffsets, PunchPeaksAtOneSwingsBackAndSettles) {
    EXPECT_FLOAT_EQ(PunchOffset(0.f, 4, 1.f), 0.f);
    EXPECT_NEAR(PunchOffset(1.f, 4, 1.f), 0.f, 1e-6f);
    // Four swings split the progress into quarters, so the first peaks at 0.125 and the second,
    // going back, at 0.375.
    EXPECT_NEAR(PunchOffset(0.125f, 4, 1.f), 1.f, 1e-6f) << "first peak reaches the full punch";
    EXPECT_NEAR(PunchOffset(0.375f, 4, 1.f), -0.75f, 1e-6f) << "back swing, a quarter smaller";
    EXPECT_NEAR(PunchOffset(0.375f, 4, 0.5f), -0.375f, 1e-6f) << "elasticity scales the back swing";
    EXPECT_NEAR(PunchOffset(0.375f, 4, 0.f), 0.f, 1e-6f) << "no elasticity: no back swing";
    EXPECT_NEAR(PunchOffset(0.5f, 1, 1.f), 1.f, 1e-6f) << "a single swing is out and back";
}

TEST(TweenOffsets, ShakeStartsAndEndsAtRestAndRepeatsForItsSeed) {
    EXPECT_EQ(ShakeOffset(0.f, 5, 90.f, true, 7), Vec2{});
    EXPECT_EQ(ShakeOffset(1.f, 5, 90.f, true, 7), Vec2{});
    bool moved = false;
    for (float t = 0.05f; t < 1.f; t += 0.1f) {
        const Vec2 offset = ShakeOffset(t, 5, 90.f, true, 7);
        EXPECT_LE(offset.Length(), 1.f + 1e-5f);
        EXPECT_EQ(offset, ShakeOffset(t, 5, 90.f, true, 7));
        moved = moved || offset.Length() > 0.1f;
    }
    EXPECT_TRUE(moved);
    // Progress 1/6 is the first of five shake points, where the offset has full size, so the two
    // seeds must differ in direction.
    EXPECT_NE(ShakeOffset(1.f / 6, 5, 90.f, true, 7), ShakeOffset(1.f / 6, 5, 90.f, true, 8));
}

TEST(TweenOffsets, ShakePointsFadeOutOnlyWhenAsked) {
    // Points sit at t = i / (shakes + 1); the first has the full size, the last 1 / shakes of it.
    EXPECT_NEAR(ShakeOffset(1.f / 5, 4, 0.f, true, 3).Length(), 1.f, 1e-5f);
    // The fourth of four points: faded it keeps 1/4 of the size, unfaded all of it.
    EXPECT_NEAR(ShakeOffset(4.f / 5, 4, 0.f, true, 3).Length(), 0.25f, 1e-5f);
    EXPECT_NEAR(ShakeOffset(4.f / 5, 4, 0.f, false, 3).Length(), 1.f, 1e-5f);
}

TEST(TweenOffsets, VibrationCountIsPerSecondAndAtLeastOne) {
    EXPECT_EQ(VibrationCount(10, 0.3f), 3);
    // 1 * 0.006 would round down to no vibration at all, so the count is raised to 1.
    EXPECT_EQ(VibrationCount(1, 0.006f), 1);
    EXPECT_EQ(VibrationCount(0, 2.f), 1);
}

}  // namespace
}  // namespace hb::engine
