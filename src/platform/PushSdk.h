#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/IPushSdk.h"

namespace hb {

/// Stand-in for the push SDK and its service, kept in the data directory. A post books the
/// exact payload as one JSON line in the outbox `OutboxFileName` and logs it; a booking counts
/// as shown on the device once its "send_after" moment has passed, and clearing the shown
/// notifications rewrites the outbox without those lines. The device's user id is made at the
/// first start and kept in `DeviceFileName`. The app id is checked and never logged. A full or
/// read-only data directory costs only the local files: the outbox keeps its lines and the
/// device id lasts one run, each with a warning.
class PushSdk final : public IPushSdk {
public:
    static constexpr const char* OutboxFileName = "push_outbox.jsonl";
    static constexpr const char* DeviceFileName = "push_device_id";
    using Clock = std::function<double()>;  // ms since the epoch

    PushSdk(std::filesystem::path dataDirectory, Clock nowMs);

    void SetIdsAvailableCallback(IdsAvailable callback) override { _idsAvailable = std::move(callback); }
    /// Throws std::invalid_argument when the app id is empty.
    void StartInit(const std::string& appId) override;
    void RegisterForPushNotifications() override { _registered = true; }
    void ClearShownNotifications() override;
    std::string SubscriptionUserId() const override { return _userId; }
    /// Fails (no booking) when the payload names no device or its "send_after" is unreadable.
    void PostNotification(const PushPayload& payload, PostCallback onSuccess,
                          PostCallback onFailure) override;

    bool Registered() const { return _registered; }
    /// The JSON text of a payload as the service receives it.
    static std::string ToJson(const PushPayload& payload);

private:
    std::string LoadOrCreateUserId() const;

    std::filesystem::path _dataDirectory;
    Clock _nowMs;
    IdsAvailable _idsAvailable;
    std::string _userId;
    bool _registered = false;
};

}  // namespace hb
