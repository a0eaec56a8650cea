/*
 * Counts seconds from the logic clock's reading at construction: 2500 ms later gives 2.5.
 */
#include "app/TimeGameClock.h"

namespace hb {

TimeGameClock::TimeGameClock(const ITimeUtils& time) : _time(time), _startMs(time.Now()) {}

float TimeGameClock::Time() const { return static_cast<float>((_time.Now() - _startMs) / 1000.0); }

}  // namespace hb
