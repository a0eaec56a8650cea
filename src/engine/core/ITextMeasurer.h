#pragma once

#include <string_view>

#include "core/math/Vec2.h"

namespace hb::engine {

/// Measures text for layout; the renderer draws it with the same font.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    /// Width and height in pixels of one line of UTF-8 text at `fontSize` pixels.
    virtual Vec2 Measure(std::string_view utf8, float fontSize) const = 0;
};

}  // namespace hb::engine
