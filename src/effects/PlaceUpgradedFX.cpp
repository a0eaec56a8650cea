/*
 * Places the object at a canvas point, emits a burst and tweens the particle system upwards from
 * its parent's origin.
 */
#include "effects/PlaceUpgradedFX.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"

namespace hb {

using namespace engine;

void PlaceUpgradedFX::Play(Vec2 canvasPoint) {
    ParticleSystem* particles = m_ps.Get();
    if (particles == nullptr) {
        return;
    }
    Object().SetPosition({canvasPoint.x, canvasPoint.y, 0});
    SceneObject& system = particles->Object();
    // Stopped before the reset; a drift still running from an earlier call would go on moving the
    // system.
    _drift.Kill();
    system.SetLocalPosition({0, 0, 0});
    particles->Emit(burst);
    _drift = GetEngine().Tweens().LocalMove(system, {0, rise, 0}, riseSec).SetEase(Ease::OutQuad);
}

void PlaceUpgradedFX::RemapReferences(const CloneMap& map) { map.Remap(m_ps); }

}  // namespace hb
