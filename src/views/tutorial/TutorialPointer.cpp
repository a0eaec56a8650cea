/*
 * Moves the fingertip along a straight eased flight and bobs only the child drawing, so the
 * object's own position remains the exact point indicated. FlyTo fixes the start, direction and
 * duration; Update advances the flight and, after arrival, the bob.
 */
#include "views/tutorial/TutorialPointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/EaseValue.h"
#include "engine/core/Affine2.h"
#include "engine/core/Engine.h"

namespace hb {

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegPerRad = 180 / kPi;

}  // namespace

void TutorialPointer::FlyTo(Vec2 canvasPoint, Vec2 direction) {
    const Vec3 at = Object().Position();
    _from = {at.x, at.y};
    _to = canvasPoint;
    const float length = direction.Length();
    _direction = length > 0 ? direction * (1 / length) : Vec2{0, -1};
    _elapsed = 0;
    // At 0.001 seconds per unit, 800 units take 0.8 seconds. Follow leaves this duration
    // unchanged.
    _duration = (_to - _from).Length() * secondsPerUnit;
    _flying = true;
    if (SceneObject* art = _art.Get()) {
        // The running shake has to stop before the new rotation is set, since both drive the
        // drawing's rotation.
        _shake.Kill();
        // The drawing points down at rotation 0.
        art->SetLocalRotation(std::atan2(_direction.y, _direction.x) * kDegPerRad + 90);
        _shake = GetEngine().Tweens().ShakeRotation(*art, 0.35f, 10, 2, 90, true);
    }
}

void TutorialPointer::Update(float dtSec) {
    if (!_flying) {
        return;  // it waits where it was put
    }
    _elapsed = std::min(_elapsed + dtSec, _duration);
    // A flight of no distance has zero duration and counts as finished, which also avoids dividing
    // by zero.
    const float t = _duration > 0 ? _elapsed / _duration : 1;
    const Vec2 at = _from + (_to - _from) * EaseValue(Ease::OutCubic, t);
    Object().SetPosition({at.x, at.y, 0});
    if (SceneObject* art = _art.Get()) {
        _bobClock = Arrived() ? std::fmod(_bobClock + dtSec, bobPeriodSec) : 0;
        // Runs from 0 to bobDistance and back within a period: 0 at the start, 30 at half of it
        // with the default distance. The clock is held at 0 in flight, so bobbing begins with the
        // tip on its target.
        const float back = bobDistance * (0.5f - 0.5f * std::cos(2 * kPi * _bobClock / bobPeriodSec));
        art->SetLocalPosition({-_direction.x * back, -_direction.y * back, 0});
    }
}

Rect TutorialPointer::RestBounds() const {
    const SceneObject* art = _art.Get();
    if (art == nullptr) {
        return {_to.x, _to.y, 0, 0};
    }
    const Vec2 size = art->Layout().Size();
    const Affine2 turn = Affine2::Translation(_to) *
                         Affine2::Rotation(std::atan2(_direction.y, _direction.x) * kDegPerRad + 90);
    // In the drawing's own axes the tip is the origin and the body rises above it; bobbing moves
    // it further up, hence the extra height.
    return turn.ApplyBounds({-size.x / 2, 0, size.x, size.y + bobDistance});
}

}  // namespace hb
