#pragma once

namespace hb::engine {

/// Paces a window's frames to at most one per frame budget (1 / the target frame rate). It only
/// works out how long to sleep; the platform sleeps. Frames keep a schedule of due times, so
/// they average the target rate even when single sleeps end a little early or late. The schedule
/// never lags more than one budget: after a stall one frame follows without a sleep, then the
/// budget holds again, instead of rushing through the frames the stall missed.
/// With vsync the present has already waited for the display: frames up to `kVsyncSlack` of the
/// budget early count as on time, so a display a touch faster than the target rate (60.05 Hz)
/// paces them alone instead of the schedule holding back one of its refreshes now and then.
class FrameLimiter {
public:
    static constexpr double kVsyncSlack = 0.01;

    void SetVsync(bool vsync) { vsync_ = vsync; }
    bool Vsync() const { return vsync_; }

    /// Seconds to sleep at `nowSec`, when a frame has ended, before the next one begins; 0 when
    /// the next is already due. A budget of 0 or less never sleeps.
    double SleepSeconds(double nowSec, double budgetSec);

private:
    double nextDueSec_ = 0;
    bool vsync_ = false;
};

}  // namespace hb::engine
