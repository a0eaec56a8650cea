#pragma once

#include <cstdint>

namespace hb::engine {

/// How a tween runs its passes after the first: again from the start, or back and forth.
enum class LoopType : std::uint8_t { Restart, Yoyo };

}  // namespace hb::engine
