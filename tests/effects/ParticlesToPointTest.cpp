/*
 * Checks that a particle travels from its effect's own place to a target, after which the effect
 * hides itself and calls back once. The test places both on a canvas, starts the mover and reads
 * the particle's position as frames pass.
 */
#include <gtest/gtest.h>

#include "effects/ParticlesToPoint.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/events/UiScene.h"
#include "views/UiKit.h"

namespace hb {
namespace {

TEST(ParticlesToPoint, ThePathEndsOnTheTargetThenTheEffectHidesAndReportsOnce) {
    engine::uitest::UiScene ui;
    engine::SceneObject& effect = ui.GetScene().CreateUiObject("Reward", &ui.canvas);
    UiKit::Place(effect, {300, 400}, {10, 10});
    engine::ParticleSystem& system = effect.AddComponent<engine::ParticleSystem>();
    system.main.startLifetime = 0.8f;
    engine::SceneObject& target = ui.GetScene().CreateUiObject("ShopButton", &ui.canvas);
    UiKit::Place(target, {900, 1500}, {120, 120});
    ParticlesToPoint& mover = effect.AddComponent<ParticlesToPoint>();
    mover.SetSystem(system);
    mover.SetTarget(target);
    // Hidden beforehand, so that being active afterwards is the work of Play.
    effect.SetActive(false);

    int done = 0;
    mover.Play([&done] { ++done; });
    EXPECT_TRUE(effect.ActiveSelf());
    ui.Frame();
    std::array<engine::Particle, 4> particles{};
    ASSERT_EQ(system.GetParticles(particles), 1);
    EXPECT_NEAR(particles[0].position.x, 0, 0.01) << "it starts at StartPosition";
    // These 38 frames add 0.76 s, just inside the particle's 0.8 s life; the three further on end
    // it.
    ui.headless.Run(38, 0.02);
    ASSERT_EQ(system.GetParticles(particles), 1);
    // Positions are relative to the effect: 900 - 300 = 600 across and 1500 - 400 = 1100 up.
    EXPECT_NEAR(particles[0].position.x, 600, 20) << "the target, in the system's units";
    EXPECT_NEAR(particles[0].position.y, 1100, 20);
    ui.headless.Run(3, 0.02);
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_FALSE(mover.Playing());
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace hb
