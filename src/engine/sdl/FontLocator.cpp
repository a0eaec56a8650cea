/*
 * Chooses the font files for drawing text. FindFaces prefers an explicit file, from the configured
 * path or the environment variable, and leaves that choice to Find; otherwise it asks fontconfig
 * for the display family. DejaVu Sans is looked up first in either case, since it supplies the
 * fallback glyphs and stands in when the family has no usable file.
 */
#include "engine/sdl/FontLocator.h"

#include <cstdlib>
#include <filesystem>

#include <fontconfig/fontconfig.h>

#include "core/log/Logger.h"

namespace hb::engine {

namespace {

bool IsFile(const std::string& path) {
    // With an error code the check reports false for a path it cannot examine, instead of
    // throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

/// DejaVu Sans through fontconfig, else where Debian puts it.
std::string DejaVuSans() {
    if (std::string matched = FontLocator::FromFontconfig("DejaVuSans"); IsFile(matched)) {
        return matched;
    }
    return std::string(FontLocator::kFallbackPath);
}

}  // namespace

FontFiles FontLocator::FindFaces(std::string_view configuredPath) {
    FontFiles files;
    files.fallback = DejaVuSans();
    if (std::string bold = FromFontconfig("DejaVu Sans:bold"); IsFile(bold)) {
        files.fallbackBold = bold;
    }
    const char* fromEnvironment = std::getenv(kEnvironmentVariable.data());
    // An explicit file gives just the regular face; bold stays empty, which means the regular file
    // emboldened.
    if (IsFile(std::string(configuredPath)) || (fromEnvironment != nullptr && IsFile(fromEnvironment))) {
        files.regular = Find(configuredPath);
        return files;
    }
    const std::string family(kDisplayFamily);
    files.regular = FromFontconfig(family);
    files.bold = FromFontconfig(family + ":bold");
    if (!IsFile(files.regular)) {
        Logger::Warning("[Font] no " + family + " font; drawing text with " + files.fallback);
        // The fallback pair moves over together; its bold may be empty, which again means
        // emboldened.
        files.regular = files.fallback;
        files.bold = files.fallbackBold;
    } else if (!IsFile(files.bold)) {
        // An unusable path must become empty, because empty is what asks for emboldening.
        files.bold.clear();
    }
    return files;
}

std::string FontLocator::Find(std::string_view configuredPath) {
    const std::string configured(configuredPath);
    if (IsFile(configured)) {
        return configured;
    }
    if (!configured.empty()) {
        Logger::Warning("[Font] configured font " + configured + " is not a file; looking elsewhere");
    }
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable.data())) {
        if (IsFile(fromEnvironment)) {
            return fromEnvironment;
        }
        Logger::Warning(std::string("[Font] ") + kEnvironmentVariable.data() + "=" + fromEnvironment +
                        " is not a file; looking elsewhere");
    }
    return DejaVuSans();
}

std::string FontLocator::FromFontconfig(std::string_view family) {
    // Loads a configuration of its own for this call and destroys it at the end, so every return
    // after this point must release it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    // A string_view need not end in a null character, which FcNameParse relies on.
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    std::string file;
    if (pattern != nullptr) {
        // Both substitutions must come before FcFontMatch, which expects a pattern completed with
        // the configured rules and defaults.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* matchedFile = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch) {
                // The string belongs to the match, so it is copied before the match is destroyed.
                file = reinterpret_cast<const char*>(matchedFile);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return file;
}

}  // namespace hb::engine
