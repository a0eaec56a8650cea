/*
 * Every call looks its record up again through TweenManager::Find, which checks slot and
 * generation, so the handle keeps no pointer to the record. On a stale or empty handle the lookup
 * yields null and the call falls through. The setters return the handle either way, so a chain
 * goes on.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto* record = TweenManager::Find(*this)) {
        record->timeline.SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* record = TweenManager::Find(*this)) {
        record->timeline.SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetDelay(float delaySec) {
    if (auto* record = TweenManager::Find(*this)) {
        record->timeline.SetDelay(delaySec);
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* record = TweenManager::Find(*this)) {
        record->ignoreTimeScale = ignore;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* record = TweenManager::Find(*this)) {
        record->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::SetTarget(SceneObject& object) {
    if (auto* record = TweenManager::Find(*this)) {
        record->object = &object;
        record->alive = object.AliveToken();
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* record = TweenManager::Find(*this)) {
        manager_->Kill(*record, complete);
    }
}

bool Tween::IsActive() const {
    const auto* record = TweenManager::Find(*this);
    // A record whose target was destroyed stays live until the manager next steps or kills it, so
    // the alive token is checked as well.
    return record != nullptr && !TweenManager::TargetGone(*record);
}

}  // namespace hb::engine
