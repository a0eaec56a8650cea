/*
 * Checks TweenTimeline, which turns elapsed time into an eased position from its delay, duration,
 * ease, loops and loop type. No engine is needed: a test sets up a timeline, calls Advance with
 * seconds and reads Position and Finished. The cases centre on which pass the time falls in, since
 * in yoyo mode odd passes, counted from 0, run backwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/LoopType.h"
#include "engine/anim/TweenTimeline.h"

namespace hb::engine {
namespace {

// The linear ease makes Position equal to the fraction of the pass, so the tests can state
// expected values directly.
TweenTimeline LinearTimeline(float durationSec, int loops = 1, LoopType type = LoopType::Restart) {
    TweenTimeline timeline(durationSec);
    timeline.SetEase(Ease::Linear);
    timeline.SetLoops(loops, type);
    return timeline;
}

TEST(TweenTimeline, LoopsPlaceTheTweenOnTheRightPass) {
    // Elapsed time splits into whole passes and a rest. Yoyo at 1001.25 is in pass 1001, an odd
    // one running back, so 1 - 0.25 = 0.75. A finished yoyo rests where its last pass ended: 0
    // after two passes, 1 after three.
    const struct {
        const char* name;
        int loops;
        LoopType type;
        float elapsed;
        float wantPosition;
        bool wantFinished;
    } cases[] = {
        {"single pass, a quarter in", 1, LoopType::Restart, 0.25f, 0.25f, false},
        {"single pass, at its end", 1, LoopType::Restart, 1.f, 1.f, true},
        {"single pass, far past its end", 1, LoopType::Restart, 7.f, 1.f, true},
        {"zero loops play once", 0, LoopType::Restart, 1.f, 1.f, true},
        {"restart, second pass", 3, LoopType::Restart, 1.25f, 0.25f, false},
        {"restart, after the last pass", 3, LoopType::Restart, 3.f, 1.f, true},
        {"yoyo, coming back", 2, LoopType::Yoyo, 1.25f, 0.75f, false},
        {"yoyo, even passes end at the start", 2, LoopType::Yoyo, 2.f, 0.f, true},
        {"yoyo, odd passes end at the end", 3, LoopType::Yoyo, 3.5f, 1.f, true},
        {"endless restart never ends", -1, LoopType::Restart, 1000.25f, 0.25f, false},
        {"endless yoyo, odd pass runs back", -1, LoopType::Yoyo, 1001.25f, 0.75f, false},
        {"endless yoyo, even pass runs forward", -1, LoopType::Yoyo, 1000.25f, 0.25f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenTimeline timeline = LinearTimeline(1.f, c.loops, c.type);
        timeline.Advance(c.elapsed);
        EXPECT_NEAR(timeline.Position(), c.wantPosition, 1e-4f);
        EXPECT_EQ(timeline.Finished(), c.wantFinished);
    }
}

TEST(TweenTimeline, SmallStepsAddUpLikeOneBigStep) {
    TweenTimeline stepped = LinearTimeline(0.5f, -1, LoopType::Yoyo);
    for (int i = 0; i < 74; ++i) {
        stepped.Advance(0.05f);  // 3.7 s: seven passes, then 0.2 s back from the end
    }
    TweenTimeline jumped = LinearTimeline(0.5f, -1, LoopType::Yoyo);
    jumped.Advance(3.7f);
    // 3.7 / 0.5 = 7.4: seven passes are done, and the eighth is 0.4 of the way back, at 0.6. Seven
    // is odd, which is what sets the direction.
    EXPECT_EQ(stepped.CompletedPasses() % 2, 1);
    EXPECT_NEAR(stepped.Position(), 0.6f, 1e-3f);
    EXPECT_NEAR(jumped.Position(), stepped.Position(), 1e-3f);
}

TEST(TweenTimeline, DelayWaitsAndHandsItsLeftoverToTheFirstPass) {
    TweenTimeline timeline = LinearTimeline(1.f);
    timeline.SetDelay(0.5f);
    timeline.Advance(0.4f);
    EXPECT_FALSE(timeline.DelayOver());
    // 0.4 + 0.35 = 0.75 s; the 0.25 s beyond the delay must count towards the pass and not be
    // dropped.
    timeline.Advance(0.35f);
    EXPECT_TRUE(timeline.DelayOver());
    EXPECT_NEAR(timeline.Position(), 0.25f, 1e-5f);
}

TEST(TweenTimeline, EaseShapesThePassAndYoyoPlaysItInReverse) {
    TweenTimeline timeline(1.f);
    timeline.SetEase(Ease::InQuad);
    timeline.SetLoops(2, LoopType::Yoyo);
    timeline.Advance(0.5f);
    EXPECT_NEAR(timeline.Position(), 0.25f, 1e-5f);
    timeline.Advance(0.75f);  // a quarter into the way back: the forward pass at 0.75
    // The time is mirrored before the ease is applied: 0.75 * 0.75 = 0.5625. Easing the way back
    // as a pass of its own would give 1 - 0.0625 = 0.9375.
    EXPECT_NEAR(timeline.Position(), 0.5625f, 1e-5f);
}

TEST(TweenTimeline, CompleteJumpsToTheEnd) {
    TweenTimeline finite = LinearTimeline(1.f, 2, LoopType::Yoyo);
    finite.SetDelay(3.f);
    // Skips the 3 s delay as well as both passes; an even number of yoyo passes ends at the start.
    finite.Complete();
    EXPECT_TRUE(finite.Finished());
    EXPECT_FLOAT_EQ(finite.Position(), 0.f);

    TweenTimeline endless = LinearTimeline(1.f, -1, LoopType::Yoyo);
    // 1.5 s lies in the backward pass, so Complete goes to 0 and not to 1.
    endless.Advance(1.5f);
    endless.Complete();
    EXPECT_FALSE(endless.Finished()) << "an endless tween has no last pass";
    EXPECT_FLOAT_EQ(endless.Position(), 0.f) << "held at the end of the backward pass";
    // Further time must not restart a completed endless timeline.
    endless.Advance(0.25f);
    EXPECT_FLOAT_EQ(endless.Position(), 0.f);
}

TEST(TweenTimeline, ZeroDurationLandsOnTheEndAtOnce) {
    TweenTimeline once = LinearTimeline(0.f);
    // Even a step of no time finishes a pass without length, so the end value is reached at once.
    once.Advance(0.f);
    EXPECT_TRUE(once.Finished());
    EXPECT_FLOAT_EQ(once.Position(), 1.f);

    // Without a last pass it never finishes, but it must still hold a usable position: the end of
    // a pass.
    TweenTimeline endless = LinearTimeline(0.f, -1);
    endless.Advance(0.016f);
    EXPECT_FALSE(endless.Finished());
    EXPECT_FLOAT_EQ(endless.Position(), 1.f);
}

}  // namespace
}  // namespace hb::engine
