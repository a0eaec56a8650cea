/*
 * Checks the developer key at start and writes each event as a JSON object through JsonLinesFile.
 * SetDeveloperKey has to come before Start, which compares its argument with the stored key. The
 * app id and debug flag appear in the start message only if they are set by then.
 */
#include "platform/AttributionSdk.h"

#include <stdexcept>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/log/Logger.h"

namespace hb {

void AttributionSdk::Start(const std::string& developerKey, const std::string& callbackObject) {
    // Both checks come before _started is set, so a refused key leaves that flag as it was.
    if (developerKey.size() != DeveloperKeyLength) {
        throw std::invalid_argument("[Attribution] the developer key must have 22 characters");
    }
    if (developerKey != _developerKey) {
        throw std::invalid_argument("[Attribution] the developer key differs from the one set");
    }
    _started = true;
    Logger::Info("[Attribution] started for " + _appId + (_debug ? " (debug)" : "") + ", callbacks to " +
                 callbackObject);
}

void AttributionSdk::SendEvent(const std::string& eventName, const AnalyticsStrings& values) {
    rapidjson::StringBuffer buffer;
    // This writer adds no line breaks and escapes those inside strings, which keeps each event on
    // one line.
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("event");
    writer.String(eventName.c_str(), static_cast<rapidjson::SizeType>(eventName.size()));
    writer.Key("values");
    writer.StartObject();
    for (const auto& [name, value] : values) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    writer.EndObject();
    try {
        _log.Append(buffer.GetString());
    } catch (const std::runtime_error& error) {
        Logger::Warning(std::string("[Attribution] event lost: ") +
                        error.what());  // like a real SDK, never the game's failure
    }
}

}  // namespace hb
