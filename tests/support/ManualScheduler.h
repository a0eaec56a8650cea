#pragma once

#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb::testing {

/// The scheduler started on a manual clock for one test, and forgotten when the object dies.
/// Declare it before the objects that schedule, so that it goes after them.
class ManualScheduler {
public:
    explicit ManualScheduler(double nowMs = 1'000'000) : _clock(nowMs) {
        Scheduler::Reset();
        Scheduler::Init(_clock);
        Scheduler::Start();
    }
    ~ManualScheduler() { Scheduler::Reset(); }
    ManualScheduler(const ManualScheduler&) = delete;
    ManualScheduler& operator=(const ManualScheduler&) = delete;

    /// Moves the clock and runs the scheduler's pass, as a frame does.
    void AdvanceMs(double ms) {
        _clock.Advance(ms);
        Scheduler::DoUpdate();
    }

private:
    ManualTimeUtils _clock;
};

}  // namespace hb::testing
