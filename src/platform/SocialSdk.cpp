/*
 * Writes app events to a log file as single lines of JSON. LogAppEvent builds the whole object in
 * memory before it appends it, and it does not depend on Init having run.
 */
#include "platform/SocialSdk.h"

#include <stdexcept>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/log/Logger.h"

namespace hb {

void SocialSdk::Init(std::function<void()> onInitComplete) {
    // Set before the callback, so code called from it already sees the SDK as initialized.
    _initialized = true;
    Logger::Info("[Social] initialized");
    if (onInitComplete) {
        onInitComplete();
    }
}

void SocialSdk::LogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                            const AnalyticsParams& parameters) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("event");
    writer.String(eventName.c_str(), static_cast<rapidjson::SizeType>(eventName.size()));
    // Tests for presence and not for the value, so a given 0 is still written.
    if (valueToSum) {
        writer.Key("valueToSum");
        writer.Double(*valueToSum);
    }
    writer.Key("parameters");
    writer.StartObject();
    for (const auto& [name, value] : parameters) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        // Parameters are ints or texts. A further kind would need its own branch, since std::get
        // throws on a mismatch.
        if (const int* number = std::get_if<int>(&value)) {
            writer.Int(*number);
        } else {
            const std::string& text = std::get<std::string>(value);
            writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
    writer.EndObject();
    writer.EndObject();
    try {
        _log.Append(buffer.GetString());
    } catch (const std::runtime_error& error) {
        Logger::Warning(std::string("[Social] event lost: ") +
                        error.what());  // like a real SDK, never the game's failure
    }
}

}  // namespace hb
