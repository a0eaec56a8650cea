/*
 * Checks when an untouched program drops to a lower frame rate and what brings it back. The table
 * feeds a pacer quiet one-second frames, then one frame with some input, and reads the resulting
 * rate. The last test follows the same rule through the engine to the frame time it asks of the
 * platform.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/RestPacer.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

constexpr int Target = 60;
constexpr int Rest = 30;
constexpr double After = 10;

// Quiet frames of a second each, then one frame with `input`, then the rate the next frame gets.
int RateAfterQuietThen(double quietSec, const std::function<void(InputState&)>& input,
                       bool windowChanged = false) {
    RestPacer pacer;
    pacer.Set(Rest, After);
    InputState state;
    for (double passed = 0; passed < quietSec; passed += 1) {
        pacer.Frame(state, false, 1);
    }
    input(state);
    // This frame adds a second of its own, so 8 quiet seconds become 9, short of the 10 needed,
    // and 10 become 11.
    pacer.Frame(state, windowChanged, 1);
    return pacer.FrameRate(Target);
}

TEST(RestPacer, RestsAfterAQuietSpellAndAnyInputWakesIt) {
    const auto nothing = [](InputState&) {};
    const struct {
        const char* what;
        double quietSec;
        std::function<void(InputState&)> input;
        bool windowChanged;
        int rate;
    } cases[] = {
        {"not yet quiet long enough", 8, nothing, false, Target},
        {"quiet long enough", 10, nothing, false, Rest},
        {"a touch", 20, [](InputState& s) { s.touches.push_back({}); }, false, Target},
        {"a pointer that moves", 20,
         [](InputState& s) {
             s.mousePosition = {5, 5};
         },
         false, Target},
        {"a held button", 20, [](InputState& s) { s.mouseDown[0] = true; }, false, Target},
        {"a scroll", 20,
         [](InputState& s) {
             s.scrollDelta = {0, 1};
         },
         false, Target},
        {"typed text", 20, [](InputState& s) { s.typedText.push_back('a'); }, false, Target},
        {"a resized window", 20, nothing, true, Target},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RateAfterQuietThen(c.quietSec, c.input, c.windowChanged), c.rate);
    }
}

TEST(RestPacer, NeverRestsFasterThanTheTargetOrWhenOff) {
    RestPacer pacer;
    // A rest rate of 120 is faster than the target of 60, so the target wins although 5 s of quiet
    // exceed the 1 s limit. A rate of 0 then turns resting off.
    pacer.Set(120, 1);
    pacer.Frame({}, false, 5);
    EXPECT_EQ(pacer.FrameRate(Target), Target);
    pacer.Set(0, 1);
    EXPECT_FALSE(pacer.Resting());
}

TEST(RestPacer, TheEngineWaitsForTheRestRateOnceNobodyTouchesIt) {
    HeadlessEngine headless;
    headless.engine.SetRestFrameRate(Rest, 1);
    headless.Step(0.5);
    EXPECT_DOUBLE_EQ(headless.platform.LastFrameTargetSeconds(), 1.0 / Target);
    // The quiet time adds up to 0.5 + 0.6 = 1.1 s, past the 1 s limit, so this very frame already
    // asks for the slower rate.
    headless.Step(0.6);
    EXPECT_DOUBLE_EQ(headless.platform.LastFrameTargetSeconds(), 1.0 / Rest);
    headless.platform.TouchDown(0, {10, 10});
    headless.Step(0.02);
    EXPECT_DOUBLE_EQ(headless.platform.LastFrameTargetSeconds(), 1.0 / Target);
}

}  // namespace
}  // namespace hb::engine
