#pragma once

#include <cstdint>

#include "engine/core/VectorShape.h"

namespace hb::engine {

/// A vector shape as a backend rasterises it, in the draw list: every length in pixels of the
/// raster, y down, angles clockwise from +x (the y-up angles mirrored). The shape fills the
/// raster less `padding` pixels on every side, where its shadow may spill. Equal values give
/// equal rasters, so a backend keys its cache on them.
struct PixelShape {
    ShapeKind kind = ShapeKind::RoundedRect;
    int width = 0;  // the raster, padding included
    int height = 0;
    int padding = 0;
    ShapeStyle style;  // lengths in pixels, the shadow offset y down
    float cornerRadius = 0;
    float thickness = 0;
    float startDeg = 0;
    float sweepDeg = 360;
    std::uint32_t svgOffset = 0;  // Svg: the art's name in DrawList::text
    std::uint32_t svgLength = 0;

    friend bool operator==(const PixelShape&, const PixelShape&) = default;
};

}  // namespace hb::engine
