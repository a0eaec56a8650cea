#pragma once

#include <cstdint>
#include <vector>

namespace hb::engine {

/// An RGBA8 picture made in code (icons, characters, flowers). Rows top to bottom.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t version = 0;  // bumped when the pixels change, so a backend re-uploads
};

}  // namespace hb::engine
