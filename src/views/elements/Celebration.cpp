/*
 * Builds confetti emitters under its object and starts them, with a scale pop of the hero, each
 * time it is enabled. AddConfetti and AddBurst both go through Add, which records the emitter with
 * its burst count, and OnEnable reads that count to choose how to start it.
 */
#include "views/elements/Celebration.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

namespace {

constexpr float HeroPopSec = 0.6f;
constexpr float HeroStartScale = 0.3f;
constexpr float RainLifetimeSec = 4.5f;
constexpr float RainPerSecond = 10;
constexpr float BurstLifetimeSec = 1.8f;

}  // namespace

ParticleSystem& Celebration::Add(Vec2 centre, unsigned rgba, int burst) {
    SceneObject& object =
        Object().GetScene().CreateUiObject("Confetti" + std::to_string(_emitters.size() + 1), &Object());
    UiKit::Place(object, centre, {1, 1});
    ParticleSystem& particles = object.AddComponent<ParticleSystem>();
    particles.main.startColor = Color::FromRgba(rgba);
    // The seed mixes the colour with the number of emitters so far, so two neighbours of one
    // colour get different seeds.
    particles.SetRandomSeed(static_cast<std::uint32_t>(rgba + _emitters.size()));
    _emitters.push_back({&particles, burst});
    return particles;
}

ParticleSystem& Celebration::AddConfetti(Vec2 centre, float radius, float size, float fall, unsigned rgba) {
    ParticleSystem& confetti = Add(centre, rgba, 0);
    confetti.main.loop = true;
    confetti.main.startLifetime = RainLifetimeSec;
    confetti.main.startSpeed = 90;
    confetti.main.startSize = size;
    confetti.main.gravity = {0, -fall, 0};
    // Ten a second living 4.5 seconds makes about 45 at once, which fits under this cap.
    confetti.main.maxParticles = 64;
    confetti.emission.rateOverTime = RainPerSecond;
    confetti.shape.radius = radius;
    return confetti;
}

ParticleSystem& Celebration::AddBurst(Vec2 centre, int count, float size, unsigned rgba) {
    ParticleSystem& burst = Add(centre, rgba, count);
    burst.main.startLifetime = BurstLifetimeSec;
    burst.main.startSpeed = 900;
    burst.main.startSize = size;
    burst.main.gravity = {0, -1400, 0};
    // The cap equals the burst, so one Emit of the full count fits.
    burst.main.maxParticles = count;
    burst.shape.radius = 60;
    return burst;
}

void Celebration::OnEnable() {
    for (const Emitter& emitter : _emitters) {
        if (ParticleSystem* particles = emitter.particles.Get()) {
            // A count of zero marks looping rain, which is played; a positive count is thrown out
            // at once.
            if (emitter.burst > 0) {
                particles->Emit(emitter.burst);
            } else {
                particles->Play();
            }
        }
    }
    if (SceneObject* hero = _hero.Get()) {
        // Ends a pop still running from an earlier enable, so two tweens never drive the hero's
        // scale together.
        _pop.Kill();
        hero->SetLocalScale({HeroStartScale, HeroStartScale, 1});
        _pop = GetEngine().Tweens().Scale(*hero, {1, 1, 1}, HeroPopSec).SetEase(Ease::OutBack);
    }
}

void Celebration::OnDisable() {
    for (const Emitter& emitter : _emitters) {
        if (ParticleSystem* particles = emitter.particles.Get()) {
            particles->Stop(true);
        }
    }
}

}  // namespace hb
