#pragma once

#include <string_view>

#include "core/math/Vec2.h"
#include "engine/core/TextStyle.h"

namespace hb::engine {

/// Measures text for layout; the renderer draws it with the same font.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    /// Width and height in pixels of one line of UTF-8 text at `fontSize` pixels.
    virtual Vec2 Measure(std::string_view utf8, float fontSize) const = 0;
    /// The same in a weight of the face; measurers whose weights are equally wide keep this.
    virtual Vec2 MeasureStyled(std::string_view utf8, float fontSize, FontWeight /*weight*/) const {
        return Measure(utf8, fontSize);
    }
};

}  // namespace hb::engine
