#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/PushPayload.h"

namespace hb {

/// The push-notification SDK. Its callbacks arrive on the main thread.
class IPushSdk {
public:
    using IdsAvailable = std::function<void(const std::string& userId, const std::string& pushToken)>;
    /// The push service's answer to a post.
    using Response = std::map<std::string, std::string>;
    using PostCallback = std::function<void(const Response&)>;

    virtual ~IPushSdk() = default;

    virtual void SetIdsAvailableCallback(IdsAvailable callback) = 0;
    virtual void StartInit(const std::string& appId) = 0;
    virtual void RegisterForPushNotifications() = 0;
    /// Removes the game's notifications that the device shows.
    virtual void ClearShownNotifications() = 0;
    /// The subscription's user id, naming this device to the push service; empty while none.
    virtual std::string SubscriptionUserId() const = 0;
    virtual void PostNotification(const PushPayload& payload, PostCallback onSuccess,
                                  PostCallback onFailure) = 0;
};

}  // namespace hb
