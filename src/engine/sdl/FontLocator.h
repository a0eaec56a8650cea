#pragma once

#include <string>
#include <string_view>

namespace hb::engine {

/// Finds the TrueType file the game draws its text with. Looks, in this order, at a configured
/// path, the HEARTBLOOM_FONT environment variable, fontconfig's best match for DejaVu Sans and
/// the Debian location of DejaVu Sans; the first existing file wins.
class FontLocator {
public:
    static constexpr std::string_view kEnvironmentVariable = "HEARTBLOOM_FONT";
    static constexpr std::string_view kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// `configuredPath` may be empty. Returns the fallback path when nothing else exists, so the
    /// caller's open fails with a message naming it.
    static std::string Find(std::string_view configuredPath);

    /// The file fontconfig picks for `family`, or empty when fontconfig has none.
    static std::string FromFontconfig(std::string_view family);
};

}  // namespace hb::engine
