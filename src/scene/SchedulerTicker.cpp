#include "scene/SchedulerTicker.h"

#include "services/tutorial/InterfaceMarkersHolder.h"
#include "utils/Scheduler.h"

namespace hb {

void SchedulerTicker::Tick() {
    Scheduler::DoUpdate();
    InterfaceMarkersHolder::Instance().Update();
}

void SchedulerTicker::Update(float /*dtSec*/) { Tick(); }

}  // namespace hb
