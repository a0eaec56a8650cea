#pragma once

#include <random>
#include <vector>

#include "core/math/Vec3.h"
#include "core/reactive/Event.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "ui/IFlowersEffect.h"

namespace hb {

/// The flowers transition: the children of its object are blossoms that together cover the
/// screen at their home places. Show flies them in from where they are to their homes, the
/// farthest from the centre first; Hide sends them straight outward from the centre, the
/// nearest first, and hides each as it leaves. The blossoms start in small random batches,
/// `staggerSec` apart. A Show or Hide while the other runs turns every blossom round from where it is.
/// From a Show to the next Hide its input blocker catches every pointer.
class FlowersEffect : public IFlowersEffect {
public:
    float showTimeMin = 0.45f;
    float showTimeMax = 0.8f;
    float hideTimeMin = 0.55f;
    float hideTimeMax = 0.95f;
    /// Share of the way over the normalized flight, for both directions.
    engine::AnimationCurve showCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// How far from the centre a hidden blossom ends, in its parent's units.
    float hideDistance = 1500;
    /// Degrees a blossom turns on its way.
    float spinDeg = 70;
    /// Seconds between two batches (a frame at 60 frames a second).
    float staggerSec = 1.f / 60;

    /// Raised when every blossom has reached its home.
    Event<> Covered;
    /// Raised when every blossom has left.
    Event<> Uncovered;

    /// Scene set-up: a graphic over the whole screen (not a blossom) that catches pointers
    /// while the screen is covered; it catches them until the first Hide.
    void SetInputBlocker(engine::Graphic& blocker) { _blocker = blocker; }

    void Show() override;
    void Hide() override;
    /// Blossoms still on their way.
    int Moving() const { return _moving; }
    void SetRandomSeed(unsigned seed) { _random.seed(seed); }

protected:
    void Update(float dtSec) override;

private:
    enum class Phase { Resting, Showing, Hiding };
    struct Element {
        engine::ObjectRef object;
        Vec3 home;
        float homeRotation = 0;
        Phase phase = Phase::Resting;
        Vec3 from;
        Vec3 to;
        float fromRotation = 0;
        float toRotation = 0;
        float elapsed = 0;  // negative while it waits for its batch
        float duration = 0;
    };

    /// On first use: every child with its home, the farthest from the centre first.
    void InitElements();
    void Start(Element& element, Phase phase, Vec3 to, float toRotation, float duration, float delaySec);
    /// Whether the next blossom waits one batch more than this one (one time in three).
    bool NextBatchWaits();
    float RandomBetween(float min, float max);
    void Step(Element& element, float dtSec);
    void BlockInput(bool block);

    engine::ComponentRef<engine::Graphic> _blocker;
    std::vector<Element> _elements;
    bool _initialized = false;
    Phase _phase = Phase::Resting;
    int _moving = 0;
    std::minstd_rand _random{5};
};

}  // namespace hb
