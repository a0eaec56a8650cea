#pragma once

#include "initialization/IInitTask.h"

namespace hb {

class NotificationService;

/// Start-up step: creates the notification service over the local push stand-in, starts it
/// with the build's push app id, and books boost-end reminders from then on. Needs the logic.
class InitNotificationsTask : public IInitTask {
public:
    void Start() override;

private:
    NotificationService* _notifications = nullptr;  // owned by ServiceHolder
};

}  // namespace hb
