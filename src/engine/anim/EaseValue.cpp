/*
 * Turns linear progress into eased progress with one closed formula per curve and no stored state.
 * Input is clamped first and the two ends return early, so the formulas only see values strictly
 * between 0 and 1. The power and bounce curves share helpers, while the others are written out in
 * the switch. In-out forms run a half-size in curve up to 0.5 and a half-size out curve after it.
 */
#include "engine/anim/EaseValue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // about a 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of equal steepness that each touch 1 where they meet: at t = 1/2.75 the first
// gives 7.5625 / 7.5625 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        // Shifts t to the middle of this arc, where the curve dips lowest. The arc is 0.5/2.75
        // wide on each side, so it falls by 7.5625 * (0.5/2.75)^2 = 0.25, hence the 0.75 added
        // back.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// In, out and in-out forms of t^power.
float PowerIn(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float PowerOut(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
float PowerInOut(float t, int power) {
    // The factor makes both halves meet at 0.5: for power 2, 2 * 0.5^2 = 0.5.
    return t < 0.5f ? std::pow(2.f, static_cast<float>(power - 1)) * PowerIn(t, power)
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (t == 0 || t == 1) {
        return t;  // Expo and Elastic are only near 0 and 1 at their ends
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The root needs t within 0..1, which the clamp ensures.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63, which gives the pull back
            // before the rise.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * (t - 1) * (t - 1);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            // The 10.75 phase puts the sine at -1 when t = 1: (10 - 10.75) * 2pi/3 = -pi/2, so the
            // curve ends on 1.
            return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            // At t = 0.5 the sine argument is -1.125 * 2pi/4.5 = -pi/2, so both branches give 0.5
            // and join without a jump.
            return t < 0.5f
                       ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                       : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce:
            // The in form is the out form turned about the centre, so the small bounces come
            // first.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // An ease without a case above falls back to linear.
    return t;
}

}  // namespace hb::engine
