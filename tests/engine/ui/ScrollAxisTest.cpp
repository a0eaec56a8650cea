/*
 * Checks the motion of one scroll direction: coasting after a release, springing back from an
 * edge, and the resistance felt when dragging past it. A helper produces a release at a chosen
 * speed and then coasts in fixed steps, so the expected numbers belong to that step length. Other
 * tests call the axis directly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/ScrollAxis.h"

namespace hb::engine {
namespace {

using Edges = ScrollMotion::Edges;

/// `seconds` of coasting in steps of 0.02 s.
ScrollAxis CoastFor(float offset, float velocity, float maxOffset, float seconds,
                    const ScrollMotion& motion) {
    ScrollAxis axis;
    // Released from a drag at `velocity`: a step of 0.1 s takes the drag's speed as it is.
    axis.JumpTo(offset - velocity * 0.1f);
    // For offset 0 and velocity 1000 the axis jumps to -100 and is dragged to 0 in 0.1 s, which is
    // 1000 per second. Free edges keep the drag from bending a start beyond the limits, such as
    // 150 with a maximum of 100.
    axis.Drag(offset, maxOffset, 400, 0.1f, {Edges::Free});
    // Rounding matters because the float quotient may fall just below a whole number, and
    // truncation would then lose a step.
    const int steps = static_cast<int>(std::lround(seconds / 0.02f));
    for (int i = 0; i < steps; ++i) {
        axis.Coast(0.02f, maxOffset, motion);
    }
    return axis;
}

TEST(ScrollAxis, CoastsSlowsDownAndMeetsItsEdges) {
    // In the last row the speed of 2 would carry the axis about 0.85 further if it just decayed;
    // ending near 10.48 with velocity 0 shows that slow motion is cut off early.
    const struct {
        const char* name;
        ScrollMotion motion;
        float offset, velocity, maxOffset, seconds;
        float wantOffset, wantVelocity;
    } cases[] = {
        // The speed kept after 1 s is the deceleration rate; the way is the sum of 50 steps.
        {"inertia", {Edges::Elastic}, 0, 1000, 10000, 1, 423.37f, 135},
        {"no inertia", {Edges::Elastic, 0.1f, false}, 0, 1000, 10000, 1, 0, 0},
        {"clamped end", {Edges::Clamped}, 0, 1000, 100, 1, 100, 0},
        {"elastic end springs back", {Edges::Elastic}, 150, 0, 100, 0.5f, 100, 0},
        {"elastic start springs back", {Edges::Elastic}, -80, 0, 100, 0.5f, 0, 0},
        {"a fling past the end comes back", {Edges::Elastic}, 90, 2000, 100, 2, 100, 0},
        {"free has no edges", {Edges::Free}, -50, 0, 100, 1, -50, 0},
        {"a slow glide stops", {Edges::Elastic}, 10, 2, 100, 1, 10.48f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollAxis axis = CoastFor(c.offset, c.velocity, c.maxOffset, c.seconds, c.motion);
        EXPECT_NEAR(axis.Offset(), c.wantOffset, std::abs(c.wantOffset) * 0.01f + 0.05f);
        // The tolerance uses the expected velocity without an absolute value, so the table's
        // velocities must not be negative.
        EXPECT_NEAR(axis.Velocity(), c.wantVelocity, c.wantVelocity * 0.01f + 1e-3f);
    }
}

TEST(ScrollAxis, AnElasticReturnFromRestNeverOvershoots) {
    ScrollAxis axis;
    axis.JumpTo(-100);
    float last = -100;
    for (int i = 0; i < 30; ++i) {
        axis.Coast(0.02f, 500, {});
        EXPECT_GE(axis.Offset(), last);
        EXPECT_LE(axis.Offset(), 0);
        last = axis.Offset();
    }
    EXPECT_EQ(axis.Offset(), 0);  // settled on the edge within 0.6 s
}

TEST(ScrollAxis, DraggingPastAnEdgeGivesWayLessAndLess) {
    EXPECT_NEAR(ScrollAxis::RubberBand(200, 400), 86.27f, 0.01f);
    EXPECT_NEAR(ScrollAxis::RubberBand(-200, 400), -86.27f, 0.01f);
    EXPECT_LT(ScrollAxis::RubberBand(1e6f, 400), 400);
    // With a maximum of 100, a raw offset of 300 is 200 too far, and the band turns that into
    // 86.27, giving 186.27.
    const struct {
        Edges edges;
        float raw, want;
    } cases[] = {
        {Edges::Elastic, 50, 50},  {Edges::Elastic, -200, -86.27f}, {Edges::Elastic, 300, 186.27f},
        {Edges::Clamped, -200, 0}, {Edges::Clamped, 300, 100},      {Edges::Free, 300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "edges " << int(c.edges) << " raw " << c.raw);
        ScrollAxis axis;
        axis.Drag(c.raw, 100, 400, 0.02f, {c.edges});
        EXPECT_NEAR(axis.Offset(), c.want, 0.01f);
    }
}

}  // namespace
}  // namespace hb::engine
