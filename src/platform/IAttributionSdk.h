#pragma once

#include <string>

#include "platform/AnalyticsParams.h"

namespace hb {

/// The attribution analytics SDK.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDeveloperKey(const std::string& developerKey) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    /// `callbackObject` names the object that receives the SDK's answers.
    virtual void Start(const std::string& developerKey, const std::string& callbackObject) = 0;
    /// Records a rich event with text parameters.
    virtual void SendEvent(const std::string& eventName, const AnalyticsStrings& values) = 0;
};

}  // namespace hb
