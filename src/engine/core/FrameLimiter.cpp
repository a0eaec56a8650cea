/*
 * Returns the time left until a running due time, then moves that due time on by one budget.
 */
#include "engine/core/FrameLimiter.h"

#include <algorithm>

namespace hb::engine {

double FrameLimiter::SleepSeconds(double nowSec, double budgetSec) {
    if (budgetSec <= 0) {
        return 0;
    }
    const double budget = vsync_ ? budgetSec * (1 - kVsyncSlack) : budgetSec;
    const double sleep = std::max(0.0, nextDueSec_ - nowSec);
    // With budget 0.1, due 1.0 and now 5.0, the new due time is 5.0.
    nextDueSec_ = std::max(nextDueSec_, nowSec - budget) + budget;
    return sleep;
}

}  // namespace hb::engine
