/*
 * Works out the offset and speed of one scroll axis from numbers alone, leaving the caller to move
 * the content. Drag sets the offset from the finger and keeps a smoothed speed; once the finger is
 * gone, Coast carries on from that speed, frame by frame. The limits come in with each call, so
 * the content may change size between frames.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace hb::engine {

namespace {

/// Past this distance from an edge (units) an elastic return counts as done.
constexpr float kSettledDistance = 0.1f;

}  // namespace

void ScrollAxis::JumpTo(float offset) {
    offset_ = offset;
    velocity_ = 0;
}

float ScrollAxis::RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Grows ever more slowly and stays below viewSize. With a view of 200, an overshoot of 100
    // gives (1 - 1/1.275) * 200, about 43.
    const float magnitude = (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -magnitude : magnitude;
}

void ScrollAxis::Drag(float rawOffset, float maxOffset, float viewSize, float dtSec,
                      const ScrollMotion& motion) {
    const float high = std::max(0.f, maxOffset);
    float shown = rawOffset;
    if (motion.edges == ScrollMotion::Edges::Clamped) {
        shown = std::clamp(rawOffset, 0.f, high);
    } else if (motion.edges == ScrollMotion::Edges::Elastic) {
        if (rawOffset < 0) {
            shown = RubberBand(rawOffset, viewSize);
        } else if (rawOffset > high) {
            shown = high + RubberBand(rawOffset - high, viewSize);
        }
    }
    // A frame without time would divide by zero, so it moves the content but leaves the speed
    // alone.
    if (dtSec > 0) {
        // Measured on the shown offset, so resistance past an elastic edge also lowers the speed
        // at release.
        const float speed = (shown - offset_) / dtSec;
        velocity_ += (speed - velocity_) * std::min(1.f, dtSec * 10);  // smoothed over about 0.1 s
    }
    offset_ = shown;
}

void ScrollAxis::Coast(float dtSec, float maxOffset, const ScrollMotion& motion) {
    if (dtSec <= 0) {
        return;
    }
    const bool free = motion.edges == ScrollMotion::Edges::Free;
    // With free edges the offset is its own edge, so the return branch below is never entered.
    const float edge = free ? offset_ : std::clamp(offset_, 0.f, std::max(0.f, maxOffset));
    if (offset_ != edge) {
        if (motion.edges == ScrollMotion::Edges::Clamped) {
            JumpTo(edge);
            return;
        }
        SpringTowards(edge, motion.elasticitySec, dtSec);
        // Both must be small: content near the edge but still fast would otherwise stop dead.
        if (std::abs(offset_ - edge) < kSettledDistance && std::abs(velocity_) < kStopSpeed * 10) {
            JumpTo(edge);
        }
        return;
    }
    if (!motion.inertia) {
        velocity_ = 0;
        return;
    }
    // The power makes the slowing independent of frame rate: at a rate of 0.135, a speed of 1000
    // is 135 after one second, however many frames that took.
    velocity_ *= std::pow(motion.decelerationRate, dtSec);
    if (std::abs(velocity_) < kStopSpeed) {
        velocity_ = 0;
    }
    offset_ += velocity_ * dtSec;
    // Elastic content may run past its edge here; the next call finds it outside and springs it
    // back.
    if (motion.edges == ScrollMotion::Edges::Clamped) {
        const float clamped = std::clamp(offset_, 0.f, std::max(0.f, maxOffset));
        if (clamped != offset_) {
            JumpTo(clamped);
        }
    }
}

void ScrollAxis::SpringTowards(float target, float smoothSec, float dtSec) {
    // The closed form of a critically damped spring, with a cheap approximation of exp(-x).
    const float omega = 2 / std::max(smoothSec, 1e-4f);
    // With an offset of 100, target 0, no speed, 0.1 s smoothing and a 0.05 s step, omega is 20, x
    // is 1 and decay about 0.368, so the offset becomes about 74.
    const float x = omega * dtSec;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = offset_ - target;
    const float temp = (velocity_ + omega * change) * dtSec;
    velocity_ = (velocity_ - omega * temp) * decay;
    offset_ = target + (change + temp) * decay;
}

}  // namespace hb::engine
