/*
 * Emits one particle, then moves it by hand. Play picks a random sideways offset and restarts the
 * clock, Update writes the particle's position from the two curves each frame, and Finish hides
 * the object and hands control back to the caller.
 */
#include "effects/ParticlesToPoint.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/CloneMap.h"

namespace hb {

using namespace engine;

void ParticlesToPoint::Play(std::function<void()> onDone) {
    ParticleSystem* system = _system.Get();
    if (system == nullptr) {
        return;
    }
    _onDone = std::move(onDone);
    Object().SetActive(true);
    system->Clear();
    system->Emit(1);
    // The sideways part of a random direction in space: long sideways, short when it points at us.
    const float z = std::uniform_real_distribution<float>(-1, 1)(_random);
    const float angle = std::uniform_real_distribution<float>(0, 2 * std::numbers::pi_v<float>)(_random);
    // With z uniform in -1..1 and a uniform angle, directions spread evenly over a sphere. For z =
    // 0.6 the sideways part is 0.8, so the default 160 gives a bulge of 128.
    const float across = std::sqrt(1 - z * z) * sideShiftMax;
    _shift = {across * std::cos(angle), across * std::sin(angle)};
    _elapsed = 0;
    _lifetime = system->main.startLifetime;
    _playing = true;
}

void ParticlesToPoint::Update(float dtSec) {
    ParticleSystem* system = _system.Get();
    if (!_playing || system == nullptr) {
        return;
    }
    if (_elapsed > _lifetime) {
        Finish();
        return;
    }
    const int count = system->GetParticles(_buffer);
    const float progress = _lifetime > 0 ? _elapsed / _lifetime : 1;
    const float along = lerpCurve.Evaluate(progress);
    const float aside = sideCurve.Evaluate(progress);
    Vec3 target = StartPosition;
    if (const SceneObject* goal = _target.Get()) {
        const Vec3 at = goal->Position();
        // The goal is looked up again each frame, so a moving target is followed. Without one the
        // path starts and ends at StartPosition.
        const Vec2 local = system->Object().LocalToWorld().Inverse().Apply({at.x, at.y});
        target = {local.x, local.y, 0};
    }
    for (int i = 0; i < count; ++i) {
        _buffer[i].position =
            StartPosition + (target - StartPosition) * along + Vec3{_shift.x, _shift.y, 0} * aside;
        _buffer[i].velocity = {};  // the path alone moves it
    }
    system->SetParticles(std::span<const Particle>(_buffer.data(), static_cast<std::size_t>(count)));
    _elapsed += dtSec;
}

void ParticlesToPoint::Finish() {
    _playing = false;
    Object().SetActive(false);
    // The member is emptied before the call, so a callback that starts Play again keeps its new
    // completion.
    if (std::function<void()> onDone = std::exchange(_onDone, nullptr)) {
        onDone();
    }
}

void ParticlesToPoint::RemapReferences(const CloneMap& map) {
    map.Remap(_system);
    map.Remap(_target);
}

}  // namespace hb
