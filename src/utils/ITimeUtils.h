#pragma once

#include <chrono>
#include <cstdint>

namespace hb {

/// A date-time without zone, read as UTC, in ticks of 100 ns.
using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

/// The one clock of the game logic: whole milliseconds since 1970-01-01 00:00 UTC.
class ITimeUtils {
public:
    virtual ~ITimeUtils() = default;
    virtual double Now() const = 0;
    /// The epoch plus `stamp` milliseconds, rounded to a whole millisecond (halves away from 0).
    virtual DateTime GetTimeFromStamp(double stamp) const = 0;
    /// Milliseconds from the epoch to `time`, fractions kept.
    virtual double GetStampFromTime(DateTime time) const = 0;
};

}  // namespace hb
