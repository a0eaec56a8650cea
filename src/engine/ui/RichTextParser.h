#pragma once

#include <string_view>
#include <vector>

#include "core/math/Color.h"
#include "engine/ui/TextRun.h"

namespace hb::engine {

/// Splits rich text into runs. Known tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>
/// (white, black, red, green, blue, yellow, orange, grey), </color>, <size=N> (canvas units),
/// <size=N%> (of the current size), </size>. Values may be quoted. Tags nest; a closing tag with
/// nothing open is dropped. Anything else in angle brackets, or a tag with a bad value, is text.
class RichTextParser {
public:
    /// Fills `runs` (cleared first) from `text` drawn by default in `color` at `fontSize`.
    static void Parse(std::string_view text, Color color, float fontSize, std::vector<TextRun>& runs);
    /// Fills `runs` with `text` split at line breaks only.
    static void ParsePlain(std::string_view text, Color color, float fontSize, std::vector<TextRun>& runs);
};

}  // namespace hb::engine
