#pragma once

#include "core/math/Ease.h"
#include "engine/anim/LoopType.h"

namespace hb::engine {

/// The clock of one tween: an optional delay, then `loops` passes of `durationSec` each.
/// Pure timing: it says where on its way the tween is; the tween manager applies the values.
class TweenTimeline {
public:
    /// Endless loops, for `SetLoops`.
    static constexpr int kEndless = -1;
    /// The ease a tween gets unless told otherwise.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    TweenTimeline() = default;
    explicit TweenTimeline(float durationSec);

    /// `loops` passes in all; negative means endless, 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    /// Seconds to wait before the first pass; negative counts as 0.
    void SetDelay(float delaySec);
    void SetEase(Ease ease) { ease_ = ease; }

    /// Moves the clock on by `dtSec` seconds. Time left over from the delay goes into the first pass.
    void Advance(float dtSec);
    /// Jumps to the end: the last pass for finite loops, the end of the current pass when endless.
    void Complete();

    bool DelayOver() const { return delayLeftSec_ <= 0; }
    bool Finished() const { return finished_; }
    bool Endless() const { return loops_ < 0; }
    /// Eased progress on the current pass: 0 at the start value, 1 at the end value.
    /// A yoyo pass played backwards runs from 1 to 0 (the forward pass in reverse).
    float Position() const;
    /// Passes completed so far (for endless loops only its parity is kept).
    int CompletedPasses() const { return completedPasses_; }

private:
    bool Backwards() const { return loopType_ == LoopType::Yoyo && completedPasses_ % 2 == 1; }

    float durationSec_ = 0;
    float delayLeftSec_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float passElapsedSec_ = 0;
    int completedPasses_ = 0;
    bool finished_ = false;
    bool atPassEnd_ = false;  // an endless tween completed: held at the end of its current pass
};

}  // namespace hb::engine
