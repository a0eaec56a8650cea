#pragma once

#include <cmath>

#include "engine/core/Engine.h"
#include "utils/TimeUtils.h"

namespace hb {

/// The logic clock of a window whose frames follow the fixed step (--frames, --script): it starts
/// at `startMs` and moves with the engine's clock, so that a second of frames is a second of game
/// time however fast the frames run. Whole milliseconds.
class FrameTimeUtils : public TimeUtils {
public:
    /// `engine` must outlive the clock's use.
    FrameTimeUtils(double startMs, const engine::Engine& engine) : _startMs(startMs), _engine(engine) {}

    double Now() const override { return _startMs + std::floor(_engine.Time().unscaledTime * 1000); }

private:
    double _startMs;
    const engine::Engine& _engine;
};

}  // namespace hb
