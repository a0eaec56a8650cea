/*
 * Checks particle bursts, hand-written particles and timed emission by stepping a headless engine,
 * then AnimationCurve and Random on their own. The particle tests share a fixture with
 * short-lived, fast particles and a low cap, and override settings where they need others. Counts
 * are read after whole frames, so the chosen times lie clearly before or after a limit.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb::engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        particles.main.startLifetime = 0.5f;
        particles.main.startSpeed = 10;
        particles.main.maxParticles = 30;
    }
    // Must stay declared before particles: members are initialised in declaration order, and that
    // reference comes from this engine's scene.
    HeadlessEngine headless;
    ParticleSystem& particles =
        headless.engine.GetScene().CreateObject("Burst").AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstLivesItsConstantLifetimeAndIsCapped) {
    particles.Emit(50);
    EXPECT_EQ(particles.ParticleCount(), 30);
    // Larger than the cap, so the returned 30 comes from the system and not from the size of the
    // buffer.
    std::vector<Particle> read(40);
    ASSERT_EQ(particles.GetParticles(read), 30);
    EXPECT_FLOAT_EQ(read[0].remainingLifetime, 0.5f);
    EXPECT_NEAR(Vec2(read[0].velocity.XY()).Length(), 10, 1e-4f);
    headless.Run(24, 0.02);  // 0.48 s
    EXPECT_EQ(particles.ParticleCount(), 30);
    // 26 frames are 0.52 s, just past the 0.5 s lifetime, so the whole burst is gone together.
    headless.Run(2, 0.02);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(ParticleSystemTest, WrittenParticlesMoveAndDie) {
    Particle still;
    still.remainingLifetime = 1;
    Particle moving;
    moving.velocity = {1, 0, 0};
    moving.remainingLifetime = 1;
    Particle dead;
    dead.remainingLifetime = 0;
    const Particle written[] = {still, moving, dead};
    particles.SetParticles(written);
    headless.Step(0.02);
    std::vector<Particle> read(3);
    // The particle without lifetime is gone after one step, and the others keep their order: index
    // 1 is the moving one, at 1 * 0.02.
    ASSERT_EQ(particles.GetParticles(read), 2);
    EXPECT_FLOAT_EQ(read[1].position.x, 0.02f);
    EXPECT_EQ(headless.renderer.LastFrame().vertices.size(), 8U);  // two quads
}

TEST_F(ParticleSystemTest, PlayEmitsAtItsRateForItsDuration) {
    particles.emission.rateOverTime = 50;
    // A rate of 50 gives one particle per 0.02 s frame. Ending at 0.19 and not 0.2 keeps rounding
    // from deciding whether the 10th or 11th frame is the last.
    particles.main.durationSec = 0.19f;  // ends in the 10th frame
    // Outlives the 0.4 s run, so the count equals the number emitted; 10 also stays below the cap
    // of 30.
    particles.main.startLifetime = 5;
    particles.Play();
    headless.Run(20, 0.02);
    EXPECT_EQ(particles.ParticleCount(), 10);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST(AnimationCurve, EvaluatesKeysAndHoldsTheEnds) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 2);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const struct {
        const AnimationCurve* curve;
        float t, want;
    } cases[] = {{&linear, 0.25f, 0.5f}, {&linear, -1, 0},         {&linear, 2, 2},
                 {&ease, 0.5f, 0.5f},    {&ease, 0.25f, 0.15625f}, {&ease, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.want, 1e-5f);
    }
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(Random, StaysInRange) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, while the float range below may return
        // either end.
        const int die = Random::Range(1, 7);
        ASSERT_TRUE(die >= 1 && die <= 6);
        const float value = Random::Range(-2.f, 3.f);
        ASSERT_TRUE(value >= -2 && value <= 3);
        const Vec3 point = Random::OnUnitSphere();
        ASSERT_NEAR(point.x * point.x + point.y * point.y + point.z * point.z, 1, 1e-4f);
    }
    // An empty integer range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace hb::engine
