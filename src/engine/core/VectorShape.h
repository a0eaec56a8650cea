#pragma once

#include <cstdint>
#include <string>

#include "core/math/Color.h"
#include "core/math/Vec2.h"

namespace hb::engine {

enum class ShapeKind : std::uint8_t {
    RoundedRect,  // a rectangle whose corners are rounded by cornerRadius (0: sharp)
    Ellipse,      // a disc, ring, pie or arc band inside the rectangle
    Svg,          // SVG art from the VectorArt registry, fitted into the rectangle keeping its aspect
};

enum class GradientKind : std::uint8_t { None, Linear, Radial };

/// How a vector shape is painted. Lengths are in the drawing object's local units (canvas units
/// on the UI) unless a comment says otherwise; colours have straight alpha.
struct ShapeStyle {
    Color fill{1, 1, 1, 1};
    GradientKind gradient = GradientKind::None;
    /// Linear: the colour at the end of the run; radial: the colour at the rim (fill at the centre).
    Color gradientEnd{1, 1, 1, 1};
    /// Linear: direction from fill to gradientEnd, degrees counter-clockwise from +x; -90 runs
    /// from the top down.
    float gradientAngleDeg = -90;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // drawn inside the edge
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;  // y up; (0, -8) drops the shadow below
    float shadowBlur = 0;

    friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;
};

/// A shape described as a value: what an element draws, not how. Backends rasterise it at the
/// pixel size it is shown at (anti-aliased) and keep the result until the shape or the size
/// changes.
struct VectorShape {
    ShapeKind kind = ShapeKind::RoundedRect;
    ShapeStyle style;
    float cornerRadius = 0;  // RoundedRect; at most half the shorter side
    /// Ellipse: width of a ring or arc band, measured inward from the rim; 0 fills to the centre.
    float thickness = 0;
    /// Ellipse: where the sweep begins, degrees counter-clockwise from +x (90 is the top).
    float startDeg = 90;
    /// Ellipse: degrees swept from startDeg, counter-clockwise when positive; 360 is whole.
    float sweepDeg = 360;
    std::string svgName;  // Svg: the art's name in the VectorArt registry

    friend bool operator==(const VectorShape&, const VectorShape&) = default;

    static VectorShape RoundedRect(float radius, Color fill) {
        VectorShape shape;
        shape.cornerRadius = radius;
        shape.style.fill = fill;
        return shape;
    }
    static VectorShape Circle(Color fill) {
        VectorShape shape;
        shape.kind = ShapeKind::Ellipse;
        shape.style.fill = fill;
        return shape;
    }
    static VectorShape Ring(float thickness, Color fill) {
        VectorShape shape = Circle(fill);
        shape.thickness = thickness;
        return shape;
    }
    static VectorShape Arc(float thickness, float startDeg, float sweepDeg, Color fill) {
        VectorShape shape = Ring(thickness, fill);
        shape.startDeg = startDeg;
        shape.sweepDeg = sweepDeg;
        return shape;
    }
    static VectorShape Svg(std::string name) {
        VectorShape shape;
        shape.kind = ShapeKind::Svg;
        shape.svgName = std::move(name);
        return shape;
    }
};

}  // namespace hb::engine
