#pragma once

#include <array>
#include <functional>
#include <random>

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "effects/IEffect.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// Steers one glowing particle from StartPosition to a target object over the particle's
/// lifetime, bulging sideways on the way (a reward flying to its button). Playing activates the
/// object; at the end it is deactivated and the completion runs.
class ParticlesToPoint : public engine::Cloneable<ParticlesToPoint>, public IEffect {
public:
    /// Share of the way travelled over the normalized lifetime.
    engine::AnimationCurve lerpCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// Share of the sideways bulge over the normalized lifetime.
    engine::AnimationCurve sideCurve{{{0, 0, 0, 4}, {0.5f, 1}, {1, 0, -4, 0}}};
    /// The largest bulge, local units of the particle system.
    float sideShiftMax = 160;
    /// Where the particle starts, local units of the particle system.
    Vec3 StartPosition;

    /// Scene set-up: the system that draws the particle and what it flies to.
    void SetSystem(engine::ParticleSystem& system) { _system = system; }
    void SetTarget(engine::SceneObject& target) { _target = target; }
    void SetRandomSeed(unsigned seed) { _random.seed(seed); }

    void Play(std::function<void()> onDone) override;
    bool Playing() const { return _playing; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update(float dtSec) override;

private:
    void Finish();

    engine::ComponentRef<engine::ParticleSystem> _system;
    engine::ObjectRef _target;
    std::function<void()> _onDone;
    Vec2 _shift;
    float _elapsed = 0;
    float _lifetime = 0;
    bool _playing = false;
    std::array<engine::Particle, 1> _buffer{};
    std::minstd_rand _random{11};
};

}  // namespace hb
