#pragma once

#include <cstdint>

namespace hb::engine {

/// Where a fill starts: horizontal fills use Left or Right, vertical ones Bottom or Top, radial
/// ones the direction from the centre in which the sweep begins.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

}  // namespace hb::engine
