/*
 * Checks that the service holder has the pieces the game logic is built from, then builds the
 * logic service and publishes it. A missing piece that is checked for throws before the scheduler
 * or the logic is touched.
 */
#include "initialization/InitLogicTask.h"

#include <memory>
#include <stdexcept>

#include "initialization/ServiceHolder.h"
#include "services/logic/LogicService.h"
#include "utils/Scheduler.h"

namespace hb {

void InitLogicTask::Start() {
    if (!ServiceHolder::Balance() || !ServiceHolder::State() || !ServiceHolder::ShopData()) {
        throw std::logic_error(
            "InitLogicTask needs the balance, the player state and the shop data: load them first");
    }
    if (!ServiceHolder::Ads()) {
        throw std::logic_error("InitLogicTask needs the ad service: start advertising first");
    }
    if (!ServiceHolder::TempSpeedupModule()) {
        throw std::logic_error(
            "No click speed-up: set ServiceHolder::TempSpeedupModule() before the start-up chain");
    }
    ITimeUtils& time = *ServiceHolder::Time();
    // The scheduler is given the same clock as the logic service.
    Scheduler::Init(time);
    IAdsService& ads = *ServiceHolder::Ads();
    ServiceHolder::Logic() = std::make_shared<LogicService>(*ServiceHolder::Balance(), ServiceHolder::State(),
                                                            *ServiceHolder::ShopData(), time, ads,
                                                            *ServiceHolder::TempSpeedupModule(), ads);
    // Must stay last: it raises Done, and handlers of that event may rely on the published logic.
    Complete();
}

}  // namespace hb
