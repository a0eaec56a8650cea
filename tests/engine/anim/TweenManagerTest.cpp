/*
 * Runs tweens through the engine's TweenManager and checks the values they write to scene objects
 * and colour targets. A test creates tweens, steps the engine so that the manager advances them,
 * then reads the target. Killing and destroying are covered too, since they decide whether the end
 * value is written and the completion callback runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/IColorTarget.h"
#include "engine/anim/LoopType.h"
#include "engine/anim/TweenManager.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

// Smallest component that can be faded: the manager reads and writes its colour through
// IColorTarget.
class Tint : public Component, public IColorTarget {
public:
    Color color{1, 1, 1, 1};
    Color TweenColor() const override { return color; }
    void SetTweenColor(Color value) override { color = value; }
};

class TweenManagerTest : public testing::Test {
protected:
    TweenManager& tweens() { return headless.engine.Tweens(); }
    HeadlessEngine headless;
    // Initialised from headless, so it has to be declared after it.
    SceneObject& object = headless.engine.GetScene().CreateObject("Target");
};

TEST_F(TweenManagerTest, ObjectTweensReachTheirValues) {
    object.SetLocalPosition({1, 0, 0});
    tweens().LocalMove(object, {3, 4, 0}, 0.2f).SetEase(Ease::Linear);
    tweens().Scale(object, {2, 2, 1}, 0.2f).SetEase(Ease::Linear);
    tweens().Rotate(object, 90, 0.4f).SetEase(Ease::Linear);
    headless.Step(0.02);  // tweens made before a frame start in it
    // Five frames are 0.1 s, half of the 0.2 s tweens: x runs from 1 to 3 and stands at 2, and the
    // scale from 1 to 2 stands at 1.5.
    headless.Run(4, 0.02);
    EXPECT_NEAR(object.LocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(object.LocalPosition().y, 2, 1e-4f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-4f);
    headless.Run(6, 0.02);  // 0.22 s: past the end, which is written exactly
    EXPECT_EQ(object.LocalPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(object.LocalScale(), (Vec3{2, 2, 1}));
    // The rotation is still under way: 0.22 / 0.4 * 90 = 49.5.
    EXPECT_NEAR(object.LocalRotation(), 49.5f, 1e-3f);
}

TEST_F(TweenManagerTest, PunchAndShakeEndWhereTheyBegan) {
    object.SetLocalPosition({5, 5, 0});
    tweens().PunchScale(object, {0.2f, 0.2f, 0}, 0.3f);
    tweens().ShakePosition(object, 0.3f, 2);
    // Without this flag, tweens that did nothing would pass the end checks too.
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        headless.Step(0.02);
        moved = moved || object.LocalScale().x != 1 || object.LocalPosition().x != 5;
    }
    EXPECT_TRUE(moved);
    // Compared exactly: the end must restore the starting value without rounding drift.
    EXPECT_EQ(object.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(object.LocalPosition(), (Vec3{5, 5, 0}));
}

TEST_F(TweenManagerTest, ColourAndFadeTweensNeedAColourTarget) {
    Tint& tint = object.AddComponent<Tint>();
    tweens().Fade(tint, 0, 0.1f);
    headless.Run(8, 0.02);
    EXPECT_FLOAT_EQ(tint.color.a, 0);
    EXPECT_FLOAT_EQ(tint.color.r, 1);
    Component& plain = object.AddComponent<Component>();
    // A component that is no IColorTarget is refused when the tween is made, not in a later frame.
    EXPECT_THROW(tweens().Fade(plain, 0, 0.1f), std::invalid_argument);
}

TEST_F(TweenManagerTest, KillingAndDestroyingTargets) {
    int completed = 0;
    Tween yoyo =
        tweens().Scale(object, {2, 2, 2}, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    headless.Run(3, 0.02);
    // An endless tween does not complete by itself. Killing it with true writes the end of the
    // current forward pass and runs the callback, here after 0.06 s of 0.1 s.
    EXPECT_EQ(tweens().KillTweensOf(object, true), 1);
    EXPECT_EQ(object.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(yoyo.IsActive());

    SceneObject& doomed = headless.engine.GetScene().CreateObject("Doomed");
    Tween move = tweens().Move(doomed, {9, 9, 0}, 1).OnComplete([&] { ++completed; });
    headless.Step(0.02);
    doomed.Destroy();
    // Destroying the object ends its tweens at once, before the next frame.
    EXPECT_FALSE(move.IsActive());
    move.Kill(true);  // a tween of a destroyed object never completes
    headless.Run(3, 0.02);
    // Still 1 from the first tween, so neither the destruction nor the late Kill ran the second
    // callback.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace hb::engine
