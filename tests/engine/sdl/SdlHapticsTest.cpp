/*
 * Checks that each pulse is counted and that the last one is recorded with its values brought into
 * range.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/sdl/SdlHaptics.h"
#include "engine/sdl/SdlTestSetup.h"

namespace hb::engine {
namespace {

TEST(SdlHaptics, RecordsEveryPulseWithinRange) {
    test::UseHeadlessSdl();
    SdlHaptics haptics;
    // Strength is limited to 0..1, so 3 becomes 1 and -1 becomes 0. NaN strength becomes 0 and
    // keeps its duration.
    const struct {
        float strength;
        int durationMs;
        float wantStrength;
        int wantDurationMs;
    } cases[] = {{0.4f, 20, 0.4f, 20}, {3, 10, 1, 10}, {-1, -5, 0, 0}, {NAN, 5, 0, 5}};
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        haptics.Pulse(c.strength, c.durationMs);
        EXPECT_EQ(haptics.PulseCount(), ++count);
        EXPECT_EQ(haptics.LastPulse().strength, c.wantStrength);
        EXPECT_EQ(haptics.LastPulse().durationMs, c.wantDurationMs);
    }
}

}  // namespace
}  // namespace hb::engine
