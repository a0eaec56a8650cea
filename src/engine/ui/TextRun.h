#pragma once

#include <string>

#include "core/math/Color.h"

namespace hb::engine {

/// A piece of text drawn in one colour and size. A run never holds a line break; `newLine`
/// says that it starts a new line.
struct TextRun {
    std::string text;
    Color color;
    float fontSize = 0;
    bool newLine = false;
};

}  // namespace hb::engine
