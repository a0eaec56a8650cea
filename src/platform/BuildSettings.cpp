/*
 * Loads the build's keys from a JSON file and rejects the whole file when one of them is absent or
 * malformed. Load reads the bytes and hands them to Parse with the path as the error prefix. Parse
 * sends each key through ReadKey, together with a check and the wording for its failure. The first
 * failure throws, so no caller receives half-filled settings.
 */
#include "platform/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace hb {
namespace {

// The cast is needed because a negative char, such as a non-ASCII byte where char is signed, is
// undefined behaviour for these functions.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsAppKey(std::string_view value) {
    return value.size() == 8 && std::all_of(value.begin(), value.end(), IsHex);
}

bool IsGuid(std::string_view value) {
    static constexpr std::string_view shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (value.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // A dash in the shape demands a dash at that index, 8 for instance; an x takes a hex digit
        // of either case.
        if (shape[i] == '-' ? value[i] != '-' : !IsHex(value[i])) {
            return false;
        }
    }
    return true;
}

bool IsDevKey(std::string_view value) {
    return value.size() == 22 && std::all_of(value.begin(), value.end(), IsAlnum);
}

std::string ReadKey(const rapidjson::Document& document, const std::string& source, const char* name,
                    bool (*valid)(std::string_view), const char* form) {
    const auto member = document.FindMember(name);
    if (member == document.MemberEnd()) {
        throw std::runtime_error(source + ": \"" + name + "\" is missing");
    }
    if (!member->value.IsString()) {
        throw std::runtime_error(source + ": \"" + name + "\" is not a string");
    }
    // The explicit length keeps an embedded zero character in the value, so the check sees it and
    // refuses the key.
    std::string value(member->value.GetString(), member->value.GetStringLength());
    if (!valid(value)) {
        throw std::runtime_error(source + ": \"" + name + "\" is not " + form);
    }
    return value;
}

}  // namespace

BuildSettings BuildSettings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot open the file");
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return Parse(content.str(), file.string());
}

BuildSettings BuildSettings::Parse(std::string_view text, const std::string& source) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        throw std::runtime_error(source + ": offset " + std::to_string(document.GetErrorOffset()) + ": " +
                                 rapidjson::GetParseError_En(document.GetParseError()));
    }
    // ReadKey's FindMember requires an object, so an array or a bare value has to stop here.
    if (!document.IsObject()) {
        throw std::runtime_error(source + ": the settings are not a JSON object");
    }
    BuildSettings settings;
    settings.AdAppKey = ReadKey(document, source, "AdAppKey", IsAppKey, "eight hexadecimal digits");
    settings.PushAppId = ReadKey(document, source, "PushAppId", IsGuid, "a GUID");
    settings.AttributionDevKey =
        ReadKey(document, source, "AttributionDevKey", IsDevKey, "22 letters or digits");
    return settings;
}

}  // namespace hb
