/*
 * Runs skeletal, mapped and one-shot animations in a HeadlessEngine and checks what plays, the
 * resulting pose and the completion callbacks. Time moves on only through Run, in 0.02 s frames,
 * so a frame count fixes the exact moment at which a pose is read. A SkeletonAnimation poses a
 * child rig and not its own object, which leaves the object's position free for game code and
 * tweens. The mapper turns state names into calls on a skeleton, while OneShotAnimation feeds a 0
 * to 1 progress to a callback.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/CharacterAnimationMapper.h"
#include "engine/anim/OneShotAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

TEST(SkeletonAnimation, ActionsCompleteIntoTheQueuedIdle) {
    HeadlessEngine headless;
    SceneObject& character = headless.engine.GetScene().CreateObject("Bee");
    character.SetLocalPosition({1, 2, 0});
    SkeletonAnimation& skeleton = character.AddComponent<SkeletonAnimation>();
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle0");
    std::vector<std::string> completed;
    skeleton.onComplete = [&](const std::string& name) { completed.push_back(name); };
    ASSERT_TRUE(skeleton.SetAnimation("action0", false));
    // Queued after the action is set, so idle0 waits for the non-looping action0 to complete.
    skeleton.QueueAnimation("idle0", true);
    headless.Run(15, 0.02);  // 0.3 s: the top of the hop
    EXPECT_NEAR(skeleton.Rig().LocalPosition().y, skeleton.moveScale, 1e-3f);
    EXPECT_EQ(character.LocalPosition(), (Vec3{1, 2, 0}));
    // 35 frames make 0.7 s, past the end of the 0.6 s hop, so the queued idle has taken over.
    headless.Run(20, 0.02);
    // The initial idle0 was replaced and not completed, so it must not show up here.
    EXPECT_EQ(completed, (std::vector<std::string>{"action0"}));
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle0");
    EXPECT_TRUE(skeleton.Looping());
    EXPECT_FALSE(skeleton.SetAnimation("dance", true));
}

TEST(SkeletonAnimation, PosesItsRigAndLeavesTheObjectToTweensEvenWhenSetBeforeWaking) {
    HeadlessEngine headless;
    Scene& scene = headless.engine.GetScene();
    SceneObject& character = scene.CreateObject("Frog");
    character.SetActive(false);
    character.SetLocalPosition({3, 4, 0});
    SkeletonAnimation& skeleton = character.AddComponent<SkeletonAnimation>();
    // Waking must not fall back to the default idle0; the rig height checked below would then be
    // wrong.
    ASSERT_TRUE(skeleton.SetAnimation("action0", true));  // before the object first wakes
    character.SetActive(true);
    headless.engine.Tweens().Move(character, {5, 4, 0}, 0.4f).SetEase(Ease::Linear);
    headless.Run(10, 0.02);
    EXPECT_NEAR(character.LocalPosition().x, 4, 1e-3f);  // halfway: the tween is kept
    EXPECT_NEAR(character.LocalPosition().y, 4, 1e-3f);
    // Ten frames are 0.2 s of a 0.6 s hop shaped like half a sine wave: pi * 0.2 / 0.6 = pi / 3.
    EXPECT_NEAR(skeleton.Rig().LocalPosition().y, skeleton.moveScale * std::sin(3.14159265f / 3), 1e-3f);
    EXPECT_EQ(skeleton.Rig().Parent(), &character);

    SceneObject& copy = scene.CloneObject(character);
    SkeletonAnimation& copied = *copy.GetComponent<SkeletonAnimation>();
    EXPECT_EQ(copied.Rig().Parent(), &copy);  // the copy poses its own rig
    // A single child shows that the clone did not end up with both a copied rig and a newly made
    // one.
    EXPECT_EQ(copy.ChildCount(), 1u);
}

TEST(CharacterAnimationMapper, PlaysTheMappedAnimationOnce) {
    HeadlessEngine headless;
    SkeletonAnimation& skeleton =
        headless.engine.GetScene().CreateObject("Bee").AddComponent<SkeletonAnimation>();
    CharacterAnimationMapper mapper;
    mapper.Map("Idle", "idle0", true);
    mapper.Map("Work", "action0", true);
    mapper.Map("Cheer", "action1", false);
    mapper.Map("Broken", "nothing", false);
    // The rows run in order on one skeleton, so a failed row expects the animation left by the row
    // before it. "Unknown" has no mapping; "Broken" has one, but the skeleton lacks that
    // animation. Both must leave action1 playing.
    const struct {
        const char* state;
        bool applied;
        const char* playing;
    } cases[] = {{"Work", true, "action0"},
                 {"Cheer", true, "action1"},
                 {"Unknown", false, "action1"},
                 {"Broken", false, "action1"},
                 {"Idle", true, "idle0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(mapper.Apply(skeleton, c.state), c.applied);
        EXPECT_EQ(skeleton.CurrentAnimation(), c.playing);
    }
}

TEST(OneShotAnimation, PlaysOnceToItsEnd) {
    HeadlessEngine headless;
    OneShotAnimation& animation =
        headless.engine.GetScene().CreateObject("Pop").AddComponent<OneShotAnimation>();
    // Starts outside the 0 to 1 range, so reading 0 after Play proves that the clip was applied at
    // once, before a frame ran.
    float value = -1;
    int finished = 0;
    animation.AddClip("pop", 0.1f, [&](float t) { value = t; });
    animation.onFinished = [&](const std::string&) { ++finished; };
    ASSERT_TRUE(animation.Play("pop"));
    EXPECT_FLOAT_EQ(value, 0);
    // 0.06 s of a 0.1 s clip gives 0.6.
    headless.Run(3, 0.02);
    EXPECT_NEAR(value, 0.6f, 1e-4f);
    // Eight frames are 0.16 s in all; the progress stops at exactly 1 and the callback has fired
    // once.
    headless.Run(5, 0.02);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace hb::engine
