#pragma once

#include <string>

namespace hb::engine {

/// The TrueType files of the game's face. Glyphs the face lacks come from the fallback files.
struct FontFiles {
    std::string regular;
    std::string bold;          // empty: the regular file, emboldened
    std::string fallback;      // empty: none
    std::string fallbackBold;  // empty: the fallback file, emboldened
};

}  // namespace hb::engine
