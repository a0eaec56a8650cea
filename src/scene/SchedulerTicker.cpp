/*
 * Passes engine updates on to the shared scheduler, ignoring the frame time.
 */
#include "scene/SchedulerTicker.h"

#include "utils/Scheduler.h"

namespace hb {

void SchedulerTicker::Tick() { Scheduler::DoUpdate(); }

void SchedulerTicker::Update(float /*dtSec*/) { Tick(); }

}  // namespace hb
