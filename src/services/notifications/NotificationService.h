#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/data/BalanceData.h"
#include "core/ids/Id.h"
#include "core/reactive/Subscription.h"
#include "platform/IPushSdk.h"
#include "services/logic/IBoostsModule.h"
#include "utils/ITimeUtils.h"

namespace hb {

/// Push notifications through the push SDK: books a reminder for the end of every boost that
/// asks for one, and clears the game's shown notifications. Holds no bookings of its own.
class NotificationService {
public:
    NotificationService(ITimeUtils& timeUtils, std::unique_ptr<IPushSdk> sdk);

    /// Starts the SDK with the push service's app id and clears the shown notifications.
    void Init(const std::string& appId);
    /// From now on, books the end of every boost applied on `boosts` whose record notifies it.
    void BookBoostEnds(IBoostsModule& boosts, std::shared_ptr<const BalanceData> balance);
    /// Books `message` to be shown `timeMiliseconds` from now; a device without a push user id
    /// drops it with an error line.
    void Schedule(const std::string& message, double timeMiliseconds);
    /// Removes the game's shown notifications; bookings due later stay.
    void CancelAll();
    void OnPostSuccess(const IPushSdk::Response& response);
    void OnPostFailed(const IPushSdk::Response& response);

    const std::string& Id() const { return _id; }
    const std::string& Token() const { return _token; }

private:
    void OnBoostApplyed(const BoostId& boostId, std::optional<double> endTime);

    ITimeUtils& _timeUtils;
    std::unique_ptr<IPushSdk> _sdk;
    std::shared_ptr<const BalanceData> _balance;
    std::string _id;
    std::string _token;
    Subscription _boostApplyed;
};

}  // namespace hb
