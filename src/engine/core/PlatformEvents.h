#pragma once

namespace hb::engine {

/// Window and app events of one frame.
struct PlatformEvents {
    bool quit = false;
    bool focusChanged = false;
    bool hasFocus = true;
    bool pauseChanged = false;
    bool paused = false;
};

}  // namespace hb::engine
