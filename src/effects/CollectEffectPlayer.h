#pragma once

#include <random>
#include <vector>

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/utils/Pool.h"

namespace hb {

/// Flies collected hearts in an arc from a canvas point to a target object (the balance),
/// several at once. Each heart is a copy of the sample taken from the pool, put back when it
/// lands; it heads for where the target is in each frame, speeding up on the way in, and the
/// target gives a small punch when it lands. Lives on a UI object stretched over the canvas.
class CollectEffectPlayer : public engine::Component {
public:
    float travelTimeMin = 0.5f;
    float travelTimeMax = 0.7f;
    /// The largest sideways bulge of the arc, canvas units; each flight takes a random share.
    float sideShiftMax = 260;
    /// Over the normalized flight: the heart's alpha, its share of the bulge and its scale
    /// (times the sample's).
    engine::AnimationCurve alpha = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve sideShift{{{0, 0, 0, 3}, {0.45f, 1}, {1, 0, -2.5f, 0}}};
    engine::AnimationCurve scale{{{0, 0.6f, 0, 4}, {0.3f, 1.15f}, {1, 0.7f}}};

    /// Scene set-up.
    void SetPool(engine::Pool& pool) { _pool = pool; }
    void SetSample(engine::SceneObject& sample) { _sample = sample; }
    void SetTarget(engine::SceneObject& target) { _target = target; }
    void SetRandomSeed(unsigned seed) { _random.seed(seed); }

    /// A heart from `canvasStart`, shown after `delaySec`. Nothing without a pool or sample.
    void Play(Vec2 canvasStart, float delaySec = 0);
    /// Hearts on their way (or waiting for their delay).
    int Flying() const { return static_cast<int>(_flights.size()); }

protected:
    void Awake() override { _flights.reserve(kReservedFlights); }
    void Update(float dtSec) override;

private:
    static constexpr std::size_t kReservedFlights = 48;
    struct Flight {
        engine::ObjectRef heart;
        Vec2 start;
        Vec2 side;  // the bulge at its fullest
        Vec3 initialScale;
        float elapsed = 0;  // negative while waiting
        float duration = 0;
    };

    /// Moves the flight on; false once it has landed (its heart is back in the pool).
    bool Advance(Flight& flight, float dtSec);
    Vec2 TargetPoint() const;
    void Land(engine::SceneObject& heart);

    engine::ComponentRef<engine::Pool> _pool;
    engine::ObjectRef _sample;
    engine::ObjectRef _target;
    std::vector<Flight> _flights;
    engine::Tween _punch;
    std::minstd_rand _random{3};
};

}  // namespace hb
