#pragma once

#include <cstdint>

#include "core/math/Vec2.h"

namespace hb::engine {

/// Where content sits in a box when it is smaller than the box: one of nine places.
enum class BoxAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// How far across the free space the content sits: x from the left, y from the top, 0..1.
constexpr Vec2 AlignmentFractions(BoxAlignment alignment) {
    const auto index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace hb::engine
