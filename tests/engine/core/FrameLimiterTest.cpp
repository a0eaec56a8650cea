/*
 * Checks how long a frame limiter tells its caller to sleep after each frame. Each case feeds a
 * list of frame end times to a fresh limiter, since an answer depends on the frames before it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FrameLimiter.h"

namespace hb::engine {
namespace {

TEST(FrameLimiter, SleepsWhatIsLeftOfTheBudget) {
    // Each case: the times frames end (the platform's clock starts at 0), and the sleep after each.
    const struct {
        const char* name;
        bool vsync;
        double budget;
        std::vector<double> frameEnds;
        std::vector<double> sleeps;
    } cases[] = {
        {"quick frames sleep out the budget", false, 0.02, {0, 0.005, 0.024}, {0, 0.015, 0.016}},
        {"a late frame, then the schedule catches up", false, 0.02, {0, 0.025, 0.030}, {0, 0, 0.010}},
        {"a stall: one frame at once, then the budget", false, 0.02, {0, 0.1, 0.105, 0.11}, {0, 0, 0, 0.010}},
        {"a touch quick: held back", false, 0.02, {0, 0.0199, 0.0398, 0.0597}, {0, 1e-4, 2e-4, 3e-4}},
        {"vsync, a touch quick: the display paces", true, 0.02, {0, 0.0199, 0.0398, 0.0597}, {0, 0, 0, 0}},
        {"vsync, a fast display: held to the budget", true, 0.02, {0, 0.005}, {0, 0.0148}},
        {"vsync, a late frame does not sleep", true, 0.02, {0, 0.030}, {0, 0}},
        {"no budget never sleeps", false, 0, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLimiter limiter;
        limiter.SetVsync(c.vsync);
        for (std::size_t frame = 0; frame < c.frameEnds.size(); ++frame) {
            SCOPED_TRACE(frame);
            // In the late case frames fall due every 0.02 s: the end at 0.025 is past due and
            // sleeps nothing, and the one at 0.030 waits for 0.040, hence 0.010. With vsync the
            // fast frame is held only to 0.0198, just under the budget.
            EXPECT_NEAR(limiter.SleepSeconds(c.frameEnds[frame], c.budget), c.sleeps[frame], 1e-9);
        }
    }
}

}  // namespace
}  // namespace hb::engine
