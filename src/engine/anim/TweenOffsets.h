#pragma once

#include <cstdint>

#include "core/math/Vec2.h"

namespace hb::engine {

/// Shapes of the punch and shake tweens: offsets from the start value for a progress `t` in 0..1,
/// per unit of punch or strength. Both are 0 at t = 0 and t = 1, so the value ends where it began.

/// Number of swings or shakes of a punch or shake: `vibrato` per second, at least one.
int VibrationCount(int vibrato, float durationSec);

/// A punch: `swings` half-waves of alternating sign, each smaller than the one before; the first
/// peaks at exactly 1, the backward ones are scaled by `elasticity` (0: no swing back past the start).
float PunchOffset(float t, int swings, float elasticity);

/// A shake: straight moves through `shakes` points of alternating direction, each turned by up to
/// `randomnessDeg` / 2 degrees at random, then back to 0. With `fadeOut` the points shrink towards
/// the end. `seed` picks the random directions, so the same seed gives the same shake.
Vec2 ShakeOffset(float t, int shakes, float randomnessDeg, bool fadeOut, std::uint32_t seed);

}  // namespace hb::engine
