#pragma once

#include <string>
#include <string_view>

#include "engine/sdl/FontFiles.h"

namespace hb::engine {

/// Finds the TrueType files the game draws its text with: the rounded display face Comfortaa
/// (regular and bold) through fontconfig, with DejaVu Sans for the glyphs it lacks. A configured
/// path or the HEARTBLOOM_FONT environment variable names one file that replaces the face.
class FontLocator {
public:
    static constexpr std::string_view kEnvironmentVariable = "HEARTBLOOM_FONT";
    static constexpr std::string_view kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static constexpr std::string_view kDisplayFamily = "Comfortaa";

    /// The face's files. `configuredPath` may be empty.
    static FontFiles FindFaces(std::string_view configuredPath);
    /// One file: a configured path, the HEARTBLOOM_FONT environment variable, fontconfig's best
    /// match for DejaVu Sans and the Debian location of DejaVu Sans; the first existing file wins.
    /// `configuredPath` may be empty. Returns the fallback path when nothing else exists, so the
    /// caller's open fails with a message naming it.
    static std::string Find(std::string_view configuredPath);

    /// The file fontconfig picks for `family`, or empty when fontconfig has none.
    static std::string FromFontconfig(std::string_view family);
};

}  // namespace hb::engine
