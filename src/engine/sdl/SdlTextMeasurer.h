#pragma once

#include "core/math/Vec2.h"
#include "engine/core/ITextMeasurer.h"

namespace hb::engine {

class SdlFont;

/// Measures text with the font the SDL renderer draws it with.
class SdlTextMeasurer : public ITextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFont& font) : font_(font) {}
    Vec2 Measure(std::string_view utf8, float fontSize) const override;
    Vec2 MeasureStyled(std::string_view utf8, float fontSize, FontWeight weight) const override;

private:
    SdlFont& font_;
};

}  // namespace hb::engine
