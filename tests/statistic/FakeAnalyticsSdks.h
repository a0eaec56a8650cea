/*
 * Records calls to the social and attribution SDKs in vectors that tests read, and sends nothing.
 * The attribution fake keeps set-up calls as text in one list, in call order, and events in
 * another, so a test can check the whole set-up sequence with one comparison.
 */
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/IAttributionSdk.h"
#include "platform/ISocialSdk.h"

namespace hb {

/// Records every call, for checking what the game reports.
class FakeSocialSdk : public ISocialSdk {
public:
    struct Event {
        std::string name;
        std::optional<double> valueToSum;
        AnalyticsParams parameters;
    };
    // Completes at once: the callback runs before Init returns, and an empty one is skipped.
    void Init(std::function<void()> onInitComplete) override {
        ++initCalls;
        if (onInitComplete) {
            onInitComplete();
        }
    }
    void LogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                     const AnalyticsParams& parameters) override {
        // The parameters are copied, so a caller that clears and reuses its map does not alter
        // earlier records.
        events.push_back({eventName, valueToSum, parameters});
    }
    int initCalls = 0;
    std::vector<Event> events;
};

class FakeAttributionSdk : public IAttributionSdk {
public:
    void SetDeveloperKey(const std::string& key) override { calls.push_back("SetDeveloperKey:" + key); }
    void SetIsDebug(bool debug) override {
        calls.push_back(std::string("SetIsDebug:") + (debug ? "1" : "0"));
    }
    void SetAppId(const std::string& appId) override { calls.push_back("SetAppId:" + appId); }
    void Start(const std::string& key, const std::string& callbackObject) override {
        // Written down before the possible throw, so a failed start still shows up in `calls`.
        calls.push_back("Start:" + key + ":" + callbackObject);
        if (failStart) {
            throw std::runtime_error("sdk down");
        }
    }
    void SendEvent(const std::string& eventName, const AnalyticsStrings& values) override {
        events.emplace_back(eventName, values);
    }
    bool failStart = false;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, AnalyticsStrings>> events;
};

}  // namespace hb
