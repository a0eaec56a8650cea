#pragma once

#include "core/math/Vec2.h"
#include "engine/core/InputState.h"

namespace hb::engine {

/// Slows a window nobody touches: after a quiet spell (no pointer that moves or presses, no
/// touch, key, scroll or typed text, no resize) frames come at the rest rate instead of the
/// target rate, and the first input brings the target rate back from the next frame on. An idle
/// garden so draws half as often while it is only watched.
class RestPacer {
public:
    /// `restFps` frames a second after `afterSec` seconds without input; 0 never rests.
    void Set(int restFps, double afterSec) {
        restFps_ = restFps < 0 ? 0 : restFps;
        afterSec_ = afterSec;
    }
    /// One frame's input, whether the window changed size, and the frame's unscaled seconds.
    void Frame(const InputState& input, bool windowChanged, double dtSec);
    /// The frame rate the next frame waits for.
    int FrameRate(int targetFps) const { return Resting() && restFps_ < targetFps ? restFps_ : targetFps; }
    bool Resting() const { return restFps_ > 0 && quietSec_ >= afterSec_; }

private:
    static bool AnyInput(const InputState& input);

    int restFps_ = 0;
    double afterSec_ = 0;
    double quietSec_ = 0;
    Vec2 lastMouse_;
    bool mouseSeen_ = false;
};

}  // namespace hb::engine
