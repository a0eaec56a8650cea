#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hb {

/// The SDK keys and app ids of this build, read from `build_settings.json` in the assets.
/// The values are secrets of the build: nothing here writes them to a log or an error text.
struct BuildSettings {
    static constexpr std::string_view FileName = "build_settings.json";

    std::string AdAppKey;           // the ad network's app key: eight hexadecimal digits
    std::string PushAppId;          // the push service's app id: a GUID (8-4-4-4-12 hex digits)
    std::string AttributionDevKey;  // the attribution SDK's developer key: 22 letters or digits

    /// Reads and checks `file`. Throws std::runtime_error "<file>: <problem>" naming the key at
    /// fault, never its value.
    static BuildSettings Load(const std::filesystem::path& file);
    /// Reads and checks a settings document; `source` names it in errors.
    static BuildSettings Parse(std::string_view text, const std::string& source);
};

}  // namespace hb
