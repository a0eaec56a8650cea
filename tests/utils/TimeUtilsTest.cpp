/*
 * Checks the conversion between clock times and millisecond stamps counted from the Unix epoch,
 * and the clock that is moved by hand. The conversions treat fractions differently: StampOf
 * floors, GetTimeFromStamp rounds and GetStampFromTime keeps them.
 */
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "utils/TimeUtils.h"

namespace hb {
namespace {

using Ticks = DateTime::duration;  // 100 ns
// 10,000 ticks of 100 ns make one millisecond.
constexpr Ticks kMs{10'000};

TEST(TimeUtils, StampsFloorToWholeMilliseconds) {
    EXPECT_EQ(TimeUtils::StampOf(TimeUtils::UnixZeroTime + 999 * kMs + kMs / 2), 999);
    EXPECT_EQ(TimeUtils::StampOf(TimeUtils::UnixZeroTime + 1000 * kMs), 1000);
    EXPECT_EQ(TimeUtils::StampOf(TimeUtils::UnixZeroTime + Ticks{1}), 0);
}

TEST(TimeUtils, NowIsWholeMillisecondsOfTheSystemClock) {
    // Floored the same way and read first, so Now cannot be smaller unless the system clock is set
    // back in between.
    const double before =
        TimeUtils::StampOf(std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()));
    const double now = TimeUtils().Now();
    EXPECT_EQ(now, std::floor(now));
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 60'000);  // same minute, however slow the machine
}

TEST(TimeUtils, StampToTimeRoundsHalvesAwayFromZero) {
    const TimeUtils time;
    const struct {
        double stamp, want;
    } cases[] = {{1234.5, 1235}, {1234.4, 1234}, {-0.5, -1}, {-1234.4, -1234}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        // The way back keeps fractions, so the rounding seen here comes from GetTimeFromStamp.
        EXPECT_EQ(time.GetStampFromTime(time.GetTimeFromStamp(c.stamp)), c.want);
    }
}

TEST(TimeUtils, TimeToStampKeepsFractions) {
    const TimeUtils time;
    EXPECT_EQ(time.GetStampFromTime(TimeUtils::UnixZeroTime + kMs / 2), 0.5);
    const auto midnight = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1};
    // Midnight UTC on 1 March 2024 is 19,783 days of 86,400,000 ms after the epoch.
    EXPECT_EQ(time.GetStampFromTime(std::chrono::time_point_cast<Ticks>(midnight)), 1709251200000.0);
}

TEST(ManualTimeUtils, MovesOnlyWhenTold) {
    ManualTimeUtils clock(500);
    EXPECT_EQ(clock.Now(), 500);
    clock.Advance(250);
    EXPECT_EQ(clock.Now(), 750);
    clock.Set(10);
    EXPECT_EQ(clock.Now(), 10);
}

}  // namespace
}  // namespace hb
