/*
 * Converts between 100 ns ticks and millisecond stamps, and reads the system clock.
 */
#include "utils/TimeUtils.h"

#include <cmath>

namespace hb {
namespace {

constexpr double kTicksPerMs = 10'000;

}  // namespace

double TimeUtils::StampOf(DateTime time) {
    const auto ticks = (time - UnixZeroTime).count();
    // Rounds down, also before the epoch: 15,000 ticks give 1 and -1 tick gives -1.
    return std::floor(static_cast<double>(ticks) / kTicksPerMs);
}

double TimeUtils::Now() const {
    return StampOf(std::chrono::time_point_cast<DateTime::duration>(std::chrono::system_clock::now()));
}

DateTime TimeUtils::GetTimeFromStamp(double stamp) const {
    const double wholeMs = std::round(stamp);  // halves away from zero
    // Whole milliseconds are multiplied as integers, which keeps the ticks exact.
    return UnixZeroTime + DateTime::duration(static_cast<std::int64_t>(wholeMs) * 10'000);
}

double TimeUtils::GetStampFromTime(DateTime time) const {
    return static_cast<double>((time - UnixZeroTime).count()) / kTicksPerMs;
}

}  // namespace hb
