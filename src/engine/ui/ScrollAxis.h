#pragma once

#include "engine/ui/ScrollMotion.h"

namespace hb::engine {

/// The motion of a scroll view along one axis: how far the content has scrolled from its
/// start (canvas units, 0 at the start, `maxOffset` at the end) and how fast it moves.
class ScrollAxis {
public:
    /// Below this speed (units per second) coasting stops.
    static constexpr float kStopSpeed = 1;

    float Offset() const { return offset_; }
    float Velocity() const { return velocity_; }
    /// Puts the content at `offset` at rest.
    void JumpTo(float offset);
    /// Takes over an offset set from outside (the content moved or resized), keeping the speed.
    void Follow(float offset) { offset_ = offset; }

    /// A finger puts the content at `rawOffset`; past an elastic edge it gives way less and less
    /// (`viewSize` is the visible length), past a clamped one it stops. The speed follows the
    /// moves, for the fling at release.
    void Drag(float rawOffset, float maxOffset, float viewSize, float dtSec, const ScrollMotion& motion);
    /// No finger: coasts with inertia, springs back from beyond an elastic edge, stops at a
    /// clamped one.
    void Coast(float dtSec, float maxOffset, const ScrollMotion& motion);

    /// How far content dragged `overshoot` past an edge shows beyond it, for a view `viewSize` long.
    static float RubberBand(float overshoot, float viewSize);

private:
    /// Moves `offset_` towards `target` like a critically damped spring that takes about
    /// `smoothSec` to get there, updating the speed.
    void SpringTowards(float target, float smoothSec, float dtSec);

    float offset_ = 0;
    float velocity_ = 0;
};

}  // namespace hb::engine
