#pragma once

#include "core/math/Vec2.h"
#include "engine/core/ITextMeasurer.h"

namespace hb::engine {

/// A fixed-pitch stand-in for a font: every character is half the font size wide and one
/// font size high, so layouts in tests are predictable.
class HeadlessTextMeasurer : public ITextMeasurer {
public:
    Vec2 Measure(std::string_view utf8, float fontSize) const override;
};

}  // namespace hb::engine
