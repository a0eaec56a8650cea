#pragma once

#include <cstdint>

namespace hb::engine {

/// The direction of a navigation move; None inside the dead zone.
enum class MoveDirection : std::uint8_t { Left, Up, Right, Down, None };

}  // namespace hb::engine
