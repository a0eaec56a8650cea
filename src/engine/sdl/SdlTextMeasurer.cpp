/*
 * Forwards both measurements to the shared SdlFont; the unstyled one leaves the choice of weight
 * to the font.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include "engine/sdl/SdlFont.h"

namespace hb::engine {

Vec2 SdlTextMeasurer::Measure(std::string_view utf8, float fontSize) const {
    return font_.Measure(utf8, fontSize);
}

Vec2 SdlTextMeasurer::MeasureStyled(std::string_view utf8, float fontSize, FontWeight weight) const {
    return font_.Measure(utf8, fontSize, weight);
}

}  // namespace hb::engine
