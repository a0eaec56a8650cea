#pragma once

#include "services/logic/IGameClock.h"
#include "utils/ITimeUtils.h"

namespace hb {

/// Game time as seconds of a logic clock since the clock was handed over: the headless frame
/// loop moves both at once.
class TimeGameClock : public IGameClock {
public:
    /// `time` must outlive the clock.
    explicit TimeGameClock(const ITimeUtils& time);

    float Time() const override;

private:
    const ITimeUtils& _time;
    double _startMs;
};

}  // namespace hb
