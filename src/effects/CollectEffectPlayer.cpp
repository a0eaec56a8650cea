/*
 * Launches hearts from a canvas point and moves them frame by frame until they land. Play takes a
 * heart from the pool and records its flight; Update advances the flights and drops those that
 * Advance reports as finished. Position, alpha and scale are computed from the elapsed time, not
 * from the previous frame, so the path bends smoothly towards a moving target.
 */
#include "effects/CollectEffectPlayer.h"

#include <algorithm>

#include "engine/anim/EaseValue.h"
#include "engine/core/Engine.h"

namespace hb {

using namespace engine;

namespace {

void SetAlpha(SceneObject& heart, float alpha) {
    for (std::size_t i = 0; i < heart.ComponentCount(); ++i) {
        if (auto* graphic = dynamic_cast<Graphic*>(&heart.ComponentAt(i))) {
            graphic->SetAlpha(alpha);
        }
    }
}

}  // namespace

void CollectEffectPlayer::Play(Vec2 canvasStart, float delaySec) {
    Pool* pool = _pool.Get();
    const SceneObject* sample = _sample.Get();
    if (pool == nullptr || sample == nullptr) {
        return;
    }
    SceneObject& heart = pool->Get(*sample, &Object());
    heart.SetPosition({canvasStart.x, canvasStart.y, 0});
    heart.SetActive(false);  // until its delay is over

    Vec2 direction = TargetPoint() - canvasStart;
    const float length = direction.Length();
    // A start right on the target has no direction, so up stands in and the bulge goes sideways.
    direction = length > 0 ? direction * (1 / length) : Vec2{0, 1};
    const float share = std::uniform_real_distribution<float>(0.35f, 1)(_random);
    const float sign = std::uniform_int_distribution<int>(0, 1)(_random) == 0 ? -1.f : 1.f;
    // The direction turned by a quarter turn, to a random side. With a sideShiftMax of 260 the
    // bulge is between 91 and 260 units; it stays as set at launch even if the target moves.
    const Vec2 side = Vec2{-direction.y, direction.x} * (sign * share * sideShiftMax);
    const float duration = std::uniform_real_distribution<float>(travelTimeMin, travelTimeMax)(_random);
    // The scale is the sample's, because a reused heart may still have the one its last flight
    // ended on. The negated delay counts up to zero in Advance.
    _flights.push_back({heart, canvasStart, side, sample->LocalScale(), -delaySec, duration});
}

void CollectEffectPlayer::Update(float dtSec) {
    std::erase_if(_flights, [this, dtSec](Flight& flight) { return !Advance(flight, dtSec); });
}

bool CollectEffectPlayer::Advance(Flight& flight, float dtSec) {
    SceneObject* heart = flight.heart.Get();
    if (heart == nullptr) {
        return false;
    }
    if (flight.elapsed < 0) {
        flight.elapsed += dtSec;
        if (flight.elapsed < 0) {
            return true;
        }
        // Time left over from the delay is dropped, so the first visible frame is at the very
        // start of the path.
        flight.elapsed = 0;
    }
    heart->SetActive(true);
    const float t = flight.duration > 0 ? std::min(flight.elapsed / flight.duration, 1.f) : 1;
    // InQuad squares t: after half the time the heart has covered a quarter of the way. At t = 1
    // it is exactly on the target only if sideShift ends at 0.
    const Vec2 way = (TargetPoint() - flight.start) * EaseValue(Ease::InQuad, t);
    const Vec2 at = flight.start + way + flight.side * sideShift.Evaluate(t);
    heart->SetPosition({at.x, at.y, 0});
    const float grown = scale.Evaluate(t);
    heart->SetLocalScale(
        {flight.initialScale.x * grown, flight.initialScale.y * grown, flight.initialScale.z});
    SetAlpha(*heart, alpha.Evaluate(t));
    if (t >= 1) {
        Land(*heart);
        return false;
    }
    flight.elapsed += dtSec;
    return true;
}

Vec2 CollectEffectPlayer::TargetPoint() const {
    if (const SceneObject* target = _target.Get()) {
        const Vec3 at = target->Position();
        return {at.x, at.y};
    }
    const Vec2 canvas = GetEngine().Canvas().CanvasSize();
    return {canvas.x / 2, canvas.y};
}

void CollectEffectPlayer::Land(SceneObject& heart) {
    if (Pool* pool = _pool.Get()) {
        pool->Push(heart);
    } else {
        heart.Destroy();
    }
    if (SceneObject* target = _target.Get()) {
        _punch.Kill(true);  // back to its own scale before the next punch
        _punch = GetEngine().Tweens().PunchScale(*target, {0.14f, 0.14f, 0}, 0.25f, 6, 0.5f);
    }
}

}  // namespace hb
