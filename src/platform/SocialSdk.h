#pragma once

#include <filesystem>

#include "platform/ISocialSdk.h"
#include "platform/JsonLinesFile.h"

namespace hb {

/// Stand-in for the social SDK: every app event becomes one JSON line
/// {"event": name, "valueToSum": number (only when given), "parameters": {...}} in `FileName`
/// of the data directory.
class SocialSdk final : public ISocialSdk {
public:
    static constexpr const char* FileName = "social_events.jsonl";

    explicit SocialSdk(const std::filesystem::path& dataDirectory) : _log(dataDirectory / FileName) {}

    /// Ready at once: calls `onInitComplete` inside the call.
    void Init(std::function<void()> onInitComplete) override;
    void LogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                     const AnalyticsParams& parameters) override;

    bool Initialized() const { return _initialized; }

private:
    JsonLinesFile _log;
    bool _initialized = false;
};

}  // namespace hb
