#pragma once

#include <cstdlib>

namespace hb::engine::test {

/// No display, no sound card: SDL's dummy drivers and its software renderer, whose pixels are
/// the same on every machine.
inline void UseHeadlessSdl() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace hb::engine::test
