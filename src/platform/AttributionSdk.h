#pragma once

#include <filesystem>
#include <string>

#include "platform/IAttributionSdk.h"
#include "platform/JsonLinesFile.h"

namespace hb {

/// Stand-in for the attribution SDK: every event becomes one JSON line
/// {"event": name, "values": {...}} in `FileName` of the data directory. The developer key is
/// checked at `Start` and never written or logged.
class AttributionSdk final : public IAttributionSdk {
public:
    static constexpr const char* FileName = "attribution_events.jsonl";
    static constexpr std::size_t DeveloperKeyLength = 22;

    explicit AttributionSdk(const std::filesystem::path& dataDirectory) : _log(dataDirectory / FileName) {}

    void SetDeveloperKey(const std::string& developerKey) override { _developerKey = developerKey; }
    void SetIsDebug(bool debug) override { _debug = debug; }
    void SetAppId(const std::string& appId) override { _appId = appId; }
    /// Throws std::invalid_argument when the key is not 22 characters or differs from the one set.
    void Start(const std::string& developerKey, const std::string& callbackObject) override;
    void SendEvent(const std::string& eventName, const AnalyticsStrings& values) override;

    bool Started() const { return _started; }
    bool Debug() const { return _debug; }
    const std::string& AppId() const { return _appId; }

private:
    JsonLinesFile _log;
    std::string _developerKey;
    std::string _appId;
    bool _debug = false;
    bool _started = false;
};

}  // namespace hb
