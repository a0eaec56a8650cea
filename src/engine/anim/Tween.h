#pragma once

#include <cstdint>
#include <functional>

#include "core/math/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/anim/TweenTimeline.h"

namespace hb::engine {

class SceneObject;
class TweenManager;

/// Handle to one tween of a TweenManager, made by its Move/Scale/Float... calls. Cheap to copy and
/// safe to keep: once the tween has ended (finished, killed, or its target destroyed) every call on
/// the handle does nothing, even after the manager reused the tween's record. The setters chain:
/// `tweens.Scale(heart, {1.1f, 1.1f, 1}, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutBounce);`
class Tween {
public:
    /// An empty handle: not active, every call does nothing.
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// `loops` passes in all: -1 endless, 0 or 1 a single pass.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds before the first pass. The start value is read when the delay is over.
    Tween& SetDelay(float delaySec);
    /// True: runs on unscaled time, so it goes on while the game's time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore);
    /// Runs once when the last pass ends, or on Kill(true). Endless tweens only complete by Kill(true).
    /// Never runs for a tween whose target was destroyed.
    Tween& OnComplete(std::function<void()> callback);
    /// Ties a float tween to an object: it is killed silently when the object is destroyed, and by
    /// TweenManager::KillTweensOf. Tweens made on an object are tied to it already.
    Tween& SetTarget(SceneObject& object);

    /// Stops the tween. With `complete` it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);
    /// True until the tween has ended.
    bool IsActive() const;

private:
    friend class TweenManager;
    Tween(TweenManager& manager, std::uint32_t slot, std::uint32_t generation)
        : manager_(&manager), slot_(slot), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace hb::engine
