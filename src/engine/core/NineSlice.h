#pragma once

#include <array>
#include <cstdint>

#include "core/math/Color.h"
#include "core/math/Rect.h"
#include "engine/core/DrawList.h"

namespace hb::engine {

/// How far the corners of a nine-slice reach in from each edge.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    friend bool operator==(SliceBorder, SliceBorder) = default;
};

/// The geometry of a nine-slice: a rectangle cut into 3x3 parts whose corners keep their size
/// while the edges and the centre stretch, so one small picture covers any size of panel.
class NineSlice {
public:
    using Vertices = std::array<DrawVertex, 16>;
    using Indices = std::array<std::uint32_t, 54>;

    /// Fills `vertices` (row by row from the bottom, y up) for `rect` with corners `border`
    /// (local units; scaled down together when they do not fit) over the texture part `uv`
    /// (top left x,y, 0..1, top down) whose corners are `uvBorder` (texture fractions).
    static void Build(Rect rect, SliceBorder border, Rect uv, SliceBorder uvBorder, Color color,
                      Vertices& vertices);
    /// The 9 quads as triangles over the vertices Build fills.
    static const Indices& TriangleIndices();
};

}  // namespace hb::engine
