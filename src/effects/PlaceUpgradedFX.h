#pragma once

#include "core/math/Vec2.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// Sparkles rising from an upgraded place: a burst of its particle system (a child of its UI
/// object) at the place, the system drifting up by `rise` over `riseSec`.
class PlaceUpgradedFX : public engine::Cloneable<PlaceUpgradedFX> {
public:
    int burst = 30;
    float rise = 160;  // canvas units
    float riseSec = 1;

    /// Scene set-up: the particle system, on a child of this object.
    void SetParticles(engine::ParticleSystem& particles) { m_ps = particles; }
    /// Bursts at `canvasPoint`.
    void Play(Vec2 canvasPoint);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::ComponentRef<engine::ParticleSystem> m_ps;
    engine::Tween _drift;
};

}  // namespace hb
