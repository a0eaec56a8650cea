#pragma once

#include <cstdint>

namespace hb::engine {

/// How an image fills: along an axis, or swept around its centre.
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

}  // namespace hb::engine
