/*
 * Books notifications as lines of a local outbox file and gives the device a lasting id. StartInit
 * loads or creates the id and hands it to the ids callback, so that callback has to be set
 * beforehand. PostNotification checks a payload, turns it into JSON and appends it;
 * ClearShownNotifications later reads the same lines back and drops those that are due. File
 * failures end as warnings or as a call to the failure callback.
 */
#include "platform/PushSdk.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/log/Logger.h"
#include "platform/JsonLinesFile.h"
#include "platform/TextFile.h"
#include "platform/UniversalTimeText.h"

namespace hb {
namespace {

std::string RandomGuid() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    static constexpr char digits[] = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // The dashes stay in place and the 32 x positions become random hex digits.
    for (char& c : guid) {
        if (c == 'x') {
            c = digits[random() % 16];
        }
    }
    return guid;
}

/// The due moment of an outbox line; none when the line is not a booking.
std::optional<double> DueOf(const std::string& line) {
    rapidjson::Document document;
    document.Parse(line.c_str(), line.size());
    if (document.HasParseError() || !document.IsObject()) {
        return std::nullopt;
    }
    const auto sendAfter = document.FindMember("send_after");
    if (sendAfter == document.MemberEnd() || !sendAfter->value.IsString()) {
        return std::nullopt;
    }
    // A text that is not a date-time also gives none, so ClearShownNotifications keeps such a
    // line.
    return UniversalTimeText::Parse({sendAfter->value.GetString(), sendAfter->value.GetStringLength()});
}

}  // namespace

PushSdk::PushSdk(std::filesystem::path dataDirectory, Clock nowMs)
    : _dataDirectory(std::move(dataDirectory)), _nowMs(std::move(nowMs)) {}

void PushSdk::StartInit(const std::string& appId) {
    if (appId.empty()) {
        throw std::invalid_argument("[PushSdk] no app id");
    }
    // The id is stored before the callback runs, so SubscriptionUserId already answers inside it.
    _userId = LoadOrCreateUserId();
    Logger::Info("[PushSdk] started for device " + _userId);
    if (_idsAvailable) {
        _idsAvailable(_userId, "local-token-" + _userId);
    }
}

std::string PushSdk::LoadOrCreateUserId() const {
    const std::filesystem::path file = _dataDirectory / DeviceFileName;
    std::string userId;
    // A missing file and an empty first line are treated alike: both lead to a new id.
    if (std::ifstream in{file}; in && std::getline(in, userId) && !userId.empty()) {
        return userId;
    }
    userId = RandomGuid();
    try {
        TextFile::Replace(file, userId + '\n');
    } catch (const std::runtime_error& error) {
        Logger::Warning("[PushSdk] the device id is new at every start: " + std::string(error.what()));
    }
    return userId;
}

std::string PushSdk::ToJson(const PushPayload& payload) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Passing the length keeps texts with embedded null characters whole; the writer escapes
    // those, so the finished buffer can be returned as a C string.
    auto text = [&writer](const std::string& value) {
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    writer.Key("include_player_ids");
    writer.StartArray();
    for (const std::string& id : payload.include_player_ids) {
        text(id);
    }
    writer.EndArray();
    writer.Key("contents");
    writer.StartObject();
    // The map is sorted, so the languages come out in the order of their codes, whatever order
    // they were added in.
    for (const auto& [language, message] : payload.contents) {
        writer.Key(language.c_str(), static_cast<rapidjson::SizeType>(language.size()));
        text(message);
    }
    writer.EndObject();
    writer.Key("send_after");
    text(payload.send_after);
    writer.EndObject();
    return buffer.GetString();
}

void PushSdk::PostNotification(const PushPayload& payload, PostCallback onSuccess, PostCallback onFailure) {
    // Collects the first problem found, and an empty text means none so far. The checks and the
    // append share it, so a post ends in one of the two callbacks, and that callback runs before
    // this method returns.
    std::string error;
    if (payload.include_player_ids.empty() || payload.include_player_ids.front().empty()) {
        error = "no recipient";
    } else if (!UniversalTimeText::Parse(payload.send_after)) {
        error = "send_after is not a date-time";
    }
    const std::string json = ToJson(payload);
    if (error.empty()) {
        try {
            JsonLinesFile(_dataDirectory / OutboxFileName).Append(json);
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    }
    if (!error.empty()) {
        if (onFailure) {
            onFailure({{"errors", error}});
        }
        return;
    }
    Logger::Info("[PushSdk] booked " + json);
    // Called outside the try block, so an exception from the callback is not taken for a failed
    // append. Two device ids report "2" recipients.
    if (onSuccess) {
        onSuccess({{"recipients", std::to_string(payload.include_player_ids.size())}});
    }
}

void PushSdk::ClearShownNotifications() {
    const std::filesystem::path outbox = _dataDirectory / OutboxFileName;
    std::ifstream in(outbox);
    if (!in) {
        return;
    }
    // The clock is read once, so all lines are measured against the same moment.
    const double now = _nowMs();
    std::vector<std::string> kept;
    int cleared = 0;
    for (std::string line; std::getline(in, line);) {
        const std::optional<double> due = DueOf(line);
        // A booking due exactly now counts as shown: at 5000, those due at 4000 and 5000 go and
        // the one at 6000 stays. Lines without a readable due moment are kept, and empty ones are
        // left out of the rewrite.
        if (due && *due <= now) {
            ++cleared;
        } else if (!line.empty()) {
            kept.push_back(line);
        }
    }
    // Closed before the file is replaced below.
    in.close();
    // With nothing to clear the outbox is left untouched, which spares a write.
    if (cleared == 0) {
        return;
    }
    std::string text;
    for (const std::string& line : kept) {
        text += line + '\n';
    }
    try {
        TextFile::Replace(outbox, text);
    } catch (const std::runtime_error& error) {
        Logger::Warning(std::string("[PushSdk] shown notifications stay in the outbox: ") + error.what());
        return;
    }
    Logger::Info("[PushSdk] cleared " + std::to_string(cleared) + " shown notifications");
}

}  // namespace hb
