#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/PixelShape.h"

namespace hb::engine {

/// Paints a PixelShape with Cairo (and librsvg for SVG art): anti-aliased edges, gradients,
/// an outline inside the edge and a blurred drop shadow below the shape.
class CairoShapePainter {
public:
    /// Fills `argb` (resized to width*height) with the raster in SDL_PIXELFORMAT_ARGB8888,
    /// straight alpha, rows top down. `svgText` is the document of an Svg shape (nullptr or
    /// unreadable: the shape stays empty). False when Cairo cannot make the surface.
    static bool Paint(const PixelShape& shape, const std::string* svgText, std::vector<std::uint32_t>& argb);
};

}  // namespace hb::engine
