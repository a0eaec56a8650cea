/*
 * Moves the blossoms between their homes and points far outside, each with its own delay and
 * duration. Show and Hide hand out new flights through Start, Step carries them out frame by
 * frame, and _moving counts those not yet finished. When the count drops to zero, Update raises
 * the event that matches the latest call.
 */
#include "effects/FlowersEffect.h"

#include <algorithm>
#include <cmath>

namespace hb {

using namespace engine;

namespace {

float LengthSquared(Vec3 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

// Homes are read once, at the first Show or Hide, so the children must be at their covering places
// by then. Children added later take no part.
void FlowersEffect::InitElements() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    SceneObject& root = Object();
    _elements.reserve(root.ChildCount());
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        Element element;
        element.object = child;
        element.home = child.LocalPosition();
        element.homeRotation = child.LocalRotation();
        _elements.push_back(element);
    }
    // Squared lengths sort the same way as lengths, and the stable sort keeps child order between
    // equal distances.
    std::stable_sort(_elements.begin(), _elements.end(), [](const Element& a, const Element& b) {
        return LengthSquared(a.home) > LengthSquared(b.home);
    });
}

void FlowersEffect::Show() {
    InitElements();
    BlockInput(true);
    _phase = Phase::Showing;
    float delaySec = 0;
    for (Element& element : _elements) {
        Start(element, Phase::Showing, element.home, element.homeRotation,
              RandomBetween(showTimeMin, showTimeMax), delaySec);
        // The delay adds up along the list: draws of no, no, yes give the first four blossoms
        // delays of 0, 0, 0 and 1/60 s with the default staggerSec.
        delaySec += NextBatchWaits() ? staggerSec : 0;
    }
}

void FlowersEffect::Hide() {
    InitElements();
    BlockInput(false);
    _phase = Phase::Hiding;
    float delaySec = 0;
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        const SceneObject* object = it->object.Get();
        const Vec3 at = object != nullptr ? object->LocalPosition() : it->home;
        const float length = std::sqrt(LengthSquared(at));
        // Taken from where the blossom is now, so one caught mid-flight goes straight out from
        // there. At (300, 400) the direction is (0.6, 0.8), and a hideDistance of 1500 ends at
        // (900, 1200). A blossom at the centre leaves upwards.
        const Vec3 outward = length > 0 ? Vec3{at.x / length, at.y / length, 0} : Vec3{0, 1, 0};
        Start(*it, Phase::Hiding, outward * hideDistance, it->homeRotation + RandomBetween(-spinDeg, spinDeg),
              RandomBetween(hideTimeMin, hideTimeMax), delaySec);
        delaySec += NextBatchWaits() ? staggerSec : 0;
    }
}

void FlowersEffect::Start(Element& element, Phase phase, Vec3 to, float toRotation, float duration,
                          float delaySec) {
    SceneObject* object = element.object.Get();
    if (object == nullptr) {
        return;
    }
    // A blossom turned round mid-flight is already counted; counting it again would keep _moving
    // above zero and hold back the event.
    if (element.phase == Phase::Resting) {
        ++_moving;
    }
    element.phase = phase;
    element.from = object->LocalPosition();
    element.to = to;
    element.fromRotation = object->LocalRotation();
    element.toRotation = toRotation;
    element.duration = duration;
    // While this is negative the blossom stands still, even one that was moving when it was turned
    // round.
    element.elapsed = -delaySec;
}

void FlowersEffect::BlockInput(bool block) {
    if (engine::Graphic* blocker = _blocker.Get()) {
        blocker->SetRaycastTarget(block);
    }
}

bool FlowersEffect::NextBatchWaits() { return std::uniform_int_distribution<int>(0, 2)(_random) == 2; }

float FlowersEffect::RandomBetween(float min, float max) {
    // An equal or reversed range gives min, since the distribution requires min <= max.
    return max > min ? std::uniform_real_distribution<float>(min, max)(_random) : min;
}

void FlowersEffect::Update(float dtSec) {
    if (_moving == 0) {
        return;
    }
    for (Element& element : _elements) {
        Step(element, dtSec);
    }
    // True only in the frame that ends the last flight, so the event comes once per run. It is
    // raised after the loop, so a handler that calls Show or Hide does not change flights still
    // being stepped.
    if (_moving == 0) {
        (_phase == Phase::Showing ? Covered : Uncovered).Invoke();
    }
}

void FlowersEffect::Step(Element& element, float dtSec) {
    if (element.phase == Phase::Resting) {
        return;
    }
    SceneObject* object = element.object.Get();
    // A destroyed blossom counts as arrived; otherwise the event for the rest would never come.
    if (object == nullptr) {
        element.phase = Phase::Resting;
        --_moving;
        return;
    }
    if (element.elapsed < 0) {
        element.elapsed += dtSec;
        if (element.elapsed < 0) {
            return;
        }
        element.elapsed = 0;
    }
    // Done only after the delay, so a hidden blossom stays inactive until its batch starts.
    if (element.phase == Phase::Showing) {
        object->SetActive(true);
    }
    const float t = element.duration > 0 ? std::min(element.elapsed / element.duration, 1.f) : 1;
    const float share = showCurve.Evaluate(t);
    // Exactly on the end at the end, whatever the rounding on the way.
    object->SetLocalPosition(t >= 1 ? element.to : element.from + (element.to - element.from) * share);
    object->SetLocalRotation(t >= 1 ? element.toRotation
                                    : element.fromRotation +
                                          (element.toRotation - element.fromRotation) * share);
    if (t >= 1) {
        if (element.phase == Phase::Hiding) {
            object->SetActive(false);
        }
        element.phase = Phase::Resting;
        --_moving;
        return;
    }
    element.elapsed += dtSec;
}

}  // namespace hb
