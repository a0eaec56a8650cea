/*
 * Turns a rectangle and its borders into a 4x4 grid of vertices and a fixed list of 18 triangles.
 * Build cuts each axis at four positions and pairs them with four texture positions.
 * TriangleIndices assumes the same row * 4 + column numbering, so the two must change together.
 */
#include "engine/core/NineSlice.h"

#include <algorithm>

namespace hb::engine {

namespace {

/// The four cut positions along one axis; corners that overlap shrink in proportion.
std::array<float, 4> Cuts(float start, float length, float low, float high) {
    // With length 100, low 80 and high 120 the factor is 0.5: the corners become 40 and 60, and
    // both inner cuts meet at 40.
    const float both = low + high;
    if (both > length && both > 0) {
        low *= length / both;
        high *= length / both;
    }
    return {start, start + low, start + length - high, start + length};
}

}  // namespace

void NineSlice::Build(Rect rect, SliceBorder border, Rect uv, SliceBorder uvBorder, Color color,
                      Vertices& vertices) {
    const auto xs = Cuts(rect.x, rect.width, border.left, border.right);
    const auto ys = Cuts(rect.y, rect.height, border.bottom, border.top);
    // The texture cuts are not scaled when Cuts shrinks the corners, so a corner's picture is
    // squeezed, not cropped.
    const std::array<float, 4> us{uv.x, uv.x + uvBorder.left, uv.x + uv.width - uvBorder.right,
                                  uv.x + uv.width};
    const float bottom = uv.y + uv.height;  // texture rows run top down
    const std::array<float, 4> vs{bottom, bottom - uvBorder.bottom, uv.y + uvBorder.top, uv.y};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices[row * 4 + column] = {{xs[column], ys[row]}, color, {us[column], vs[row]}};
        }
    }
}

const NineSlice::Indices& NineSlice::TriangleIndices() {
    static const Indices indices = [] {
        Indices built{};
        std::size_t next = 0;
        for (std::uint32_t row = 0; row < 3; ++row) {
            for (std::uint32_t column = 0; column < 3; ++column) {
                // Row 1, column 2 has corner 6 and yields the triangles 6, 7, 11 and 6, 11, 10,
                // which share a diagonal.
                const std::uint32_t corner = row * 4 + column;
                for (std::uint32_t index : {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4}) {
                    built[next++] = index;
                }
            }
        }
        return built;
    }();
    return indices;
}

}  // namespace hb::engine
