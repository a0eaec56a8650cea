#pragma once

#include <cstdint>

#include "core/math/Vec2.h"
#include "engine/core/DrawList.h"
#include "engine/core/TextStyle.h"

namespace hb::engine {

enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// What text does with its rectangle's edges.
enum class TextOverflow : std::uint8_t {
    Wrap,      // lines break at the width; lines below the bottom still show
    Ellipsis,  // lines break at the width; lines below the bottom go and the last shown ends in "…"
    Overflow,  // lines break only at line breaks and run past the edges
};

/// The box and rules of one text layout.
struct TextLayoutSettings {
    Vec2 boxSize;  // local units
    TextAlign horizontal = TextAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1;  // distance between baselines, in font sizes
    FontWeight weight = FontWeight::Regular;
    float pixelsPerUnit = 1;  // text is measured at the pixel size it is drawn at
};

}  // namespace hb::engine
