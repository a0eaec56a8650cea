#pragma once

#include <cstdint>

#include "core/math/Color.h"
#include "core/math/Vec2.h"

namespace hb::engine {

enum class FontWeight : std::uint8_t { Regular, Bold };

/// How a line of text is drawn besides its colour and size. Lengths are local units on a Text,
/// pixels in the draw list.
struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // around every glyph; 0: none
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;  // y up on a Text, y down in the draw list

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
    bool HasOutline() const { return outlineWidth > 0 && outlineColor.a > 0; }
    bool HasShadow() const { return shadowColor.a > 0 && (shadowOffset.x != 0 || shadowOffset.y != 0); }
};

}  // namespace hb::engine
