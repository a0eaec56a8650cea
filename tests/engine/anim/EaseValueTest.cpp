/*
 * Checks EaseValue, a plain function of curve and progress, in three ways: its ends and clamping,
 * known points inside the curves, and the join at the middle of the in-out curves. Failures name a
 * curve by its enum number, which SCOPED_TRACE adds to the message.
 */
#include <gtest/gtest.h>

#include "engine/anim/EaseValue.h"

namespace hb::engine {
namespace {

TEST(EaseValue, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators running without gaps from 0 to InOutBounce; one added after
    // InOutBounce would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(testing::Message() << "ease " << i);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.f), 0.f);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.f), 1.f);
        EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0.f) << "progress below 0 is clamped";
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.5f), 1.f) << "progress above 1 is clamped";
    }
}

TEST(EaseValue, CurvesPassThroughTheirKnownPoints) {
    // The values follow from the curve formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InOutBounce at 0.25 is half of InBounce at 0.5, 0.234375 / 2 = 0.1171875. The back and
    // elastic rows lie below 0 or above 1: only the progress is clamped, not the result, so users
    // of these curves must cope with overshoot.
    const struct {
        Ease ease;
        float t;
        float want;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},          {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},         {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},     {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},         {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},          {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},     {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},          {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},    {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},       {Ease::InOutBounce, 0.f, 0.f},
        {Ease::InOutBounce, 0.25f, 0.1171875f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.75f, 0.8828125f}, {Ease::InOutBounce, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t=" << c.t);
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.want, 1e-5f);
    }
}

TEST(EaseValue, InOutCurvesAreContinuousAtTheMiddle) {
    // InOutCirc is left out: it stands vertical at the middle.
    const Ease inOut[] = {Ease::InOutQuad,  Ease::InOutCubic,   Ease::InOutQuart,
                          Ease::InOutQuint, Ease::InOutSine,    Ease::InOutExpo,
                          Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce};
    for (Ease ease : inOut) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease));
        // The samples are 0.0002 apart, so the tolerance allows a slope of up to 10 at the middle.
        // A jump between the two halves would show, while InOutCirc would differ by about 0.02
        // without having one.
        EXPECT_NEAR(EaseValue(ease, 0.4999f), EaseValue(ease, 0.5001f), 2e-3f);
    }
}

}  // namespace
}  // namespace hb::engine
