#pragma once

#include "core/math/Rect.h"
#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"

namespace hb::engine {

/// The source of input and window events: the SDL window, or a script in tests.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    /// Collects this frame's input and events; called once at the start of every frame.
    virtual void Poll(InputState& input, PlatformEvents& events) = 0;
    /// Seconds since start, unscaled; a manual clock in headless runs.
    virtual double TimeSeconds() const = 0;
    /// Waits until the next frame is due (does nothing headless).
    virtual void WaitForNextFrame(double targetFrameSeconds) = 0;
    /// Safe area in window pixels (the whole window on desktop).
    virtual Rect SafeArea() const = 0;
};

}  // namespace hb::engine
