/*
 * Checks how a character controller picks the animation of a skeleton on a headless engine. The
 * fixture builds an object with both components, optionally hands the controller its skeleton and
 * state mapper, and steps one frame. The tests then call the controller, let frames pass and read
 * back the skeleton's current animation and loop flag. The last test reaches the controller
 * through a component that reacts to its object being shown.
 */
#include <string>

#include <gtest/gtest.h>

#include "effects/AnimationNames.h"
#include "effects/CharacterAnimController.h"
#include "effects/PlayWelcome.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb {
namespace {

using engine::CharacterAnimationMapper;
using engine::SkeletonAnimation;

struct Keeper {
    explicit Keeper(bool withAnimator,
                    CharacterAnimationMapper mapper = CharacterAnimController::StandardStates()) {
        if (withAnimator) {
            controller.SetAnimator(skeleton, std::move(mapper));
        }
        headless.Step(0.02);
    }
    const std::string& Playing() const { return skeleton.CurrentAnimation(); }

    engine::HeadlessEngine headless;
    // The references are bound in declaration order: the engine must exist before the object, and
    // the object before its components.
    engine::SceneObject& object = headless.engine.GetScene().CreateObject("Keeper");
    SkeletonAnimation& skeleton = object.AddComponent<SkeletonAnimation>();
    CharacterAnimController& controller = object.AddComponent<CharacterAnimController>();
};

TEST(CharacterAnimController, AnActionPlaysOnceThenTheKeeperIdlesAgain) {
    const struct {
        const char* action;
        void (CharacterAnimController::*play)();
        float lengthSec;
    } cases[] = {{AnimationNames::clickedAction, &CharacterAnimController::SetClicked, 0.6f},
                 {AnimationNames::welcomeAction, &CharacterAnimController::SetWelcome, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Keeper keeper(true);
        EXPECT_EQ(keeper.Playing(), AnimationNames::idle);
        EXPECT_TRUE(keeper.skeleton.Looping());
        (keeper.controller.*c.play)();
        EXPECT_EQ(keeper.Playing(), c.action);
        EXPECT_FALSE(keeper.skeleton.Looping());
        // For the 0.6 s action this is 30 + 2 = 32 frames, or 0.64 s, so the action has ended even
        // if the division truncates.
        keeper.headless.Run(static_cast<int>(c.lengthSec / 0.02f) + 2, 0.02);
        EXPECT_EQ(keeper.Playing(), AnimationNames::idle);
        EXPECT_TRUE(keeper.skeleton.Looping());
    }
}

TEST(CharacterAnimController, WithoutAnAnimatorOrAMappedStateNothingChanges) {
    Keeper bare(false);
    // Set on the skeleton directly, so that any change made by the controller would show.
    bare.skeleton.SetAnimation("action1", true);
    bare.controller.SetClicked();
    bare.controller.SetIdle();
    EXPECT_EQ(bare.Playing(), "action1");

    // With only idle mapped, a welcome finds no state and the looping idle must stay.
    CharacterAnimationMapper idleOnly;
    idleOnly.Map(AnimationNames::idle, AnimationNames::idle, true);
    Keeper shy(true, idleOnly);
    shy.controller.SetWelcome();
    EXPECT_EQ(shy.Playing(), AnimationNames::idle);
    EXPECT_TRUE(shy.skeleton.Looping());
}

TEST(PlayWelcome, GreetsATenthOfASecondAfterItsObjectIsShown) {
    Keeper keeper(true);
    PlayWelcome& welcome = keeper.object.AddComponent<PlayWelcome>();
    welcome.SetController(keeper.controller);
    keeper.object.SetActive(false);
    keeper.object.SetActive(true);
    // Four frames are 0.08 s, short of the tenth of a second; two more make 0.12 s.
    keeper.headless.Run(4, 0.02);
    EXPECT_EQ(keeper.Playing(), AnimationNames::idle);
    keeper.headless.Run(2, 0.02);
    EXPECT_EQ(keeper.Playing(), AnimationNames::welcomeAction);
}

}  // namespace
}  // namespace hb
