/*
 * Translates applied boosts into delayed push messages. Init starts the SDK and collects the
 * device's ids; BookBoostEnds then listens for boosts, and each qualifying one passes through
 * OnBoostApplyed to Schedule, which posts the payload. The outcome of a post is only logged, with
 * no retry. The SDK and boost callbacks capture this object, so it must stay at the same address
 * while they can fire.
 */
#include "services/notifications/NotificationService.h"

#include <stdexcept>

#include "core/log/Logger.h"
#include "localization/Localization.h"
#include "platform/UniversalTimeText.h"

namespace hb {

NotificationService::NotificationService(ITimeUtils& timeUtils, std::unique_ptr<IPushSdk> sdk)
    : _timeUtils(timeUtils), _sdk(std::move(sdk)) {}

void NotificationService::Init(const std::string& appId) {
    // Registered before StartInit, so ids reported during the start are not missed.
    _sdk->SetIdsAvailableCallback([this](const std::string& id, const std::string& token) {
        _id = id;
        _token = token;
    });
    _sdk->StartInit(appId);
    _sdk->RegisterForPushNotifications();
    _sdk->ClearShownNotifications();
}

void NotificationService::BookBoostEnds(IBoostsModule& boosts, std::shared_ptr<const BalanceData> balance) {
    // Stored before subscribing, since the handler dereferences the balance without a check.
    _balance = std::move(balance);
    _boostApplyed = boosts.BoostApplyed.Subscribe(
        [this](const BoostId& boostId, std::optional<double> endTime) { OnBoostApplyed(boostId, endTime); });
}

void NotificationService::OnBoostApplyed(const BoostId& boostId, std::optional<double> endTime) {
    Logger::Info("[Pushes] Apply boost " + boostId.Value());
    const auto boost = _balance->Boosts.find(boostId.Value());
    if (boost == _balance->Boosts.end()) {
        throw std::out_of_range("[Pushes] boost '" + boostId.Value() + "' is not in the balance");
    }
    // A boost without an end time has no moment to remind of, so it is skipped even if its record
    // asks for a notice.
    if (!boost->second.NotifyEnd || !endTime) {
        return;
    }
    Logger::Info("[Pushes] should notify");
    // Schedule takes a delay, not a stamp: an end at 5,000,000 with now at 4,400,000 gives 600,000
    // ms, or ten minutes.
    Schedule(Localization::GetValue(boost->second.NotificationsMessage), *endTime - _timeUtils.Now());
}

void NotificationService::Schedule(const std::string& message, double timeMiliseconds) {
    const std::string userId = _sdk->SubscriptionUserId();
    // Without a user id the payload would have no recipient.
    if (userId.empty()) {
        Logger::Error("[Pushes] Notification id is empty!");
        return;
    }
    PushPayload payload;
    payload.include_player_ids = {userId};
    payload.contents = {{"en", message}};
    // The delay is turned back into an absolute time here, as the payload carries a moment rather
    // than a duration.
    payload.send_after = UniversalTimeText::Format(_timeUtils.Now() + timeMiliseconds);
    Logger::Info("[Pushes] Try register after " + payload.send_after);
    _sdk->PostNotification(
        payload, [this](const IPushSdk::Response& response) { OnPostSuccess(response); },
        [this](const IPushSdk::Response& response) { OnPostFailed(response); });
}

void NotificationService::CancelAll() { _sdk->ClearShownNotifications(); }

void NotificationService::OnPostSuccess(const IPushSdk::Response& /*response*/) {
    Logger::Info("[Pushes] Post notification success");
}

void NotificationService::OnPostFailed(const IPushSdk::Response& /*response*/) {
    Logger::Error("[Pushes] Post notification failed");
}

}  // namespace hb
