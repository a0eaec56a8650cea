#include "scene/SchedulerTicker.h"

#include "services/tutorial/InterfaceMarkersHolder.h"
#include "utils/Scheduler.h"

namespace hb {

void SchedulerTicker::Update(float /*dtSec*/) {
    Scheduler::DoUpdate();
    InterfaceMarkersHolder::Instance().Update();
}

}  // namespace hb
