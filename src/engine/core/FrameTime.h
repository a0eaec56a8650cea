#pragma once

#include <cstdint>

namespace hb::engine {

/// The frame loop's clock, read by components (Engine::Time()).
struct FrameTime {
    float deltaTime = 0;           // seconds of scaled time this frame, at most maxDeltaTime
    float unscaledDeltaTime = 0;   // real seconds since the previous frame
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    float timeScale = 1;           // 0 pauses scaled time
    float fixedDeltaTime = 0.02f;  // FixedUpdate step, not the frame rate
    float maxDeltaTime = 1.f / 3;  // a long stall counts as this much scaled time
    std::int64_t frameCount = 0;   // frames begun so far; the first frame is 1
};

}  // namespace hb::engine
