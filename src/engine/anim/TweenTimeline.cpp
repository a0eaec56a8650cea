/*
 * Advance turns elapsed seconds into a pass count and the time within the current pass, and
 * Position derives the eased progress from these. Once finished_ or atPassEnd_ is set, Advance
 * does nothing and Position returns an exact 0 or 1 without easing.
 */
#include "engine/anim/TweenTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/EaseValue.h"

namespace hb::engine {

TweenTimeline::TweenTimeline(float durationSec) : durationSec_(std::max(durationSec, 0.f)) {}

void TweenTimeline::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kEndless : std::max(loops, 1);
    loopType_ = type;
}

void TweenTimeline::SetDelay(float delaySec) { delayLeftSec_ = std::max(delaySec, 0.f); }

void TweenTimeline::Advance(float dtSec) {
    if (finished_ || atPassEnd_) {
        return;
    }
    if (delayLeftSec_ > 0) {
        delayLeftSec_ -= dtSec;
        if (delayLeftSec_ > 0) {
            return;
        }
        // The delay is now zero or negative, and the overshoot plays on: 0.2 s left and a step of
        // 0.5 s give 0.3 s.
        dtSec = -delayLeftSec_;
        delayLeftSec_ = 0;
    }
    if (durationSec_ <= 0) {
        // Nothing to play: a finite tween lands on its end at once, an endless one sits there.
        passElapsedSec_ = 0;
        if (Endless()) {
            atPassEnd_ = true;
        } else {
            Complete();
        }
        return;
    }
    passElapsedSec_ += dtSec;
    if (passElapsedSec_ < durationSec_) {
        return;
    }
    // One long step can span several passes: 1.2 s at 0.5 s each is 2 passes with 0.2 s left.
    const float passes = std::floor(passElapsedSec_ / durationSec_);
    passElapsedSec_ -= passes * durationSec_;
    if (Endless()) {
        completedPasses_ = (completedPasses_ + static_cast<int>(std::fmod(passes, 2.f))) % 2;
        return;
    }
    // Compared as floats, so a huge pass count is never cast to int.
    if (static_cast<float>(completedPasses_) + passes >= static_cast<float>(loops_)) {
        Complete();
        return;
    }
    completedPasses_ += static_cast<int>(passes);
}

void TweenTimeline::Complete() {
    delayLeftSec_ = 0;
    passElapsedSec_ = 0;
    if (Endless()) {
        atPassEnd_ = true;
        return;
    }
    completedPasses_ = loops_;
    finished_ = true;
}

float TweenTimeline::Position() const {
    if (finished_) {
        // The last pass ended; a yoyo with an even number of passes ends back at the start.
        return loopType_ == LoopType::Yoyo && loops_ % 2 == 0 ? 0.f : 1.f;
    }
    if (atPassEnd_) {
        return Backwards() ? 0.f : 1.f;
    }
    const float t = durationSec_ > 0 ? passElapsedSec_ / durationSec_ : 1.f;
    return EaseValue(ease_, Backwards() ? 1 - t : t);
}

}  // namespace hb::engine
