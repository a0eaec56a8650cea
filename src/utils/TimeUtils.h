#pragma once

#include "utils/ITimeUtils.h"

namespace hb {

/// The system clock as game time.
class TimeUtils : public ITimeUtils {
public:
    static constexpr DateTime UnixZeroTime{};

    double Now() const override;
    DateTime GetTimeFromStamp(double stamp) const override;
    double GetStampFromTime(DateTime time) const override;

    /// Floors a point in time to whole milliseconds since the epoch.
    static double StampOf(DateTime time);
};

/// A clock that only moves when told to: tests and the headless simulation.
class ManualTimeUtils : public TimeUtils {
public:
    explicit ManualTimeUtils(double nowMs = 0) : _now(nowMs) {}
    double Now() const override { return _now; }
    void Set(double nowMs) { _now = nowMs; }
    void Advance(double ms) { _now += ms; }

private:
    double _now;
};

}  // namespace hb
