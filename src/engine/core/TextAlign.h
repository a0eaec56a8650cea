#pragma once

#include <cstdint>

namespace hb::engine {

/// Where a line of text sits across its box.
enum class TextAlign : std::uint8_t { Left, Center, Right };

}  // namespace hb::engine
