#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/AnalyticsParams.h"

namespace hb {

/// The social SDK's app-event log.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// Starts the SDK; `onInitComplete` is called once it is ready.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    /// Records an app event with an optional value to sum and its parameters.
    virtual void LogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                             const AnalyticsParams& parameters) = 0;
};

}  // namespace hb
