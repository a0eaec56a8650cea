/*
 * Builds the notification service at start-up, once its prerequisites in ServiceHolder are proven
 * present, and connects it to the boosts. Each missing prerequisite throws before anything is
 * created, so Complete is reached only after the whole set-up has run.
 */
#include "services/notifications/InitNotificationsTask.h"

#include <memory>
#include <stdexcept>

#include "initialization/ServiceHolder.h"
#include "platform/PushSdk.h"
#include "services/logic/LogicService.h"
#include "services/notifications/NotificationService.h"

namespace hb {

void InitNotificationsTask::Start() {
    if (!ServiceHolder::Logic() || !ServiceHolder::Balance()) {
        throw std::logic_error("InitNotificationsTask needs the logic service: build it first");
    }
    if (ServiceHolder::DataDir().empty()) {
        throw std::logic_error("No data directory: set ServiceHolder::DataDir() before the start-up chain");
    }
    if (!ServiceHolder::BuildSettings()) {
        throw std::logic_error(
            "No build settings: set ServiceHolder::BuildSettings() before the start-up chain");
    }
    std::shared_ptr<ITimeUtils> time = ServiceHolder::Time();
    // The lambda holds its own share of the clock, which keeps it alive for as long as the SDK
    // keeps the callback.
    auto sdk = std::make_unique<PushSdk>(ServiceHolder::DataDir(), [time] { return time->Now(); });
    auto service = std::make_shared<NotificationService>(*time, std::move(sdk));
    ServiceHolder::Notifications() = service;
    // A plain pointer is enough, because the holder has just taken shared ownership.
    _notifications = service.get();
    _notifications->Init(ServiceHolder::BuildSettings()->PushAppId);
    _notifications->BookBoostEnds(ServiceHolder::Logic()->BoostsModule(), ServiceHolder::Balance());
    Complete();
}

}  // namespace hb
