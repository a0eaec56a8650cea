#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/log/Logger.h"
#include "engine/anim/TweenOffsets.h"

namespace hb::engine {
namespace {

/// Runs a callback of a tween; an escaping error is logged and reported as false.
template <class Callback>
bool Guarded(const char* what, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Logger::Error(std::string("[Tween] ") + what + " failed: " + error.what());
    } catch (...) {
        Logger::Error(std::string("[Tween] ") + what + " failed");
    }
    return false;
}

}  // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ++busy_;
    const std::size_t count = live_.size();  // tweens made during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = records_[live_[i]];
        if (record.live) {
            Step(record, record.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        }
    }
    --busy_;
    Compact();
}

Tween TweenManager::Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                          float durationSec) {
    Tween tween = Make(Property::Float, Shape::To, durationSec);
    Record& record = records_[tween.slot_];
    record.getter = std::move(getter);
    record.setter = std::move(setter);
    record.end[0] = endValue;
    return tween;
}

int TweenManager::KillTweensOf(const SceneObject& object, bool complete) {
    ++busy_;
    int killed = 0;
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = records_[live_[i]];
        if (record.live && record.object == &object && !TargetGone(record)) {
            Kill(record, complete);
            ++killed;
        }
    }
    --busy_;
    Compact();
    return killed;
}

void TweenManager::KillAll(bool complete) {
    ++busy_;
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = records_[live_[i]];
        if (record.live) {
            Kill(record, complete);
        }
    }
    --busy_;
    Compact();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(live_.begin(), live_.end(), [this](std::uint32_t slot) {
        return records_[slot].live && !TargetGone(records_[slot]);
    }));
}

Tween TweenManager::Make(Property property, Shape shape, float durationSec) {
    std::uint32_t slot = 0;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    live_.push_back(slot);
    Record& record = records_[slot];
    record.live = true;
    record.property = property;
    record.shape = shape;
    record.timeline = TweenTimeline(durationSec);
    record.seed = static_cast<std::uint32_t>(random_());
    return Tween(*this, slot, record.generation);
}

TweenManager::Record* TweenManager::Find(const Tween& tween) {
    if (tween.manager_ == nullptr || tween.slot_ >= tween.manager_->records_.size()) {
        return nullptr;
    }
    Record& record = tween.manager_->records_[tween.slot_];
    return record.live && record.generation == tween.generation_ ? &record : nullptr;
}

void TweenManager::Step(Record& record, float dtSec) {
    if (TargetGone(record)) {
        MarkEnded(record);
        return;
    }
    record.timeline.Advance(dtSec);
    if (!record.timeline.DelayOver()) {
        return;
    }
    if (!record.started && !ReadStart(record)) {
        return;
    }
    if (!Apply(record, record.timeline.Position())) {
        return;
    }
    if (record.timeline.Finished()) {
        Finish(record);
    }
}

void TweenManager::Kill(Record& record, bool complete) {
    if (!complete || TargetGone(record)) {
        MarkEnded(record);
        return;
    }
    ++busy_;
    record.timeline.Complete();
    if ((record.started || ReadStart(record)) && Apply(record, record.timeline.Position())) {
        Finish(record);
    }
    --busy_;
    Compact();
}

void TweenManager::Finish(Record& record) {
    std::function<void()> onComplete = std::move(record.onComplete);
    MarkEnded(record);
    if (onComplete) {
        Guarded("OnComplete", onComplete);
    }
}

void TweenManager::MarkEnded(Record& record) {
    record.live = false;
    ++record.generation;  // handles to this tween go stale at once
}

bool TweenManager::TargetGone(const Record& record) {
    return record.object != nullptr && record.alive.expired();
}

bool TweenManager::ReadStart(Record& record) {
    record.started = true;
    const std::uint32_t generation = record.generation;
    bool ok = true;
    switch (record.property) {
        case Property::Float:
            ok = Guarded("Getter", [&] { record.start[0] = record.getter(); });
            break;
    }
    return Survived(record, generation, ok);
}

bool TweenManager::Apply(Record& record, float position) {
    Value value = record.start;
    switch (record.shape) {
        case Shape::To:
            for (std::size_t i = 0; i < value.size(); ++i) {
                value[i] += (record.end[i] - record.start[i]) * position;
            }
            break;
        case Shape::Punch: {
            const float offset = PunchOffset(position, record.vibrations, record.elasticity);
            for (std::size_t i = 0; i < value.size(); ++i) {
                value[i] += record.end[i] * offset;
            }
            break;
        }
        case Shape::Shake: {
            const Vec2 offset =
                ShakeOffset(position, record.vibrations, record.randomnessDeg, record.fadeOut, record.seed);
            value[0] += offset.x * record.end[0];
            value[1] += offset.y * record.end[0];
            break;
        }
    }
    const std::uint32_t generation = record.generation;
    bool ok = true;
    switch (record.property) {
        case Property::Float:
            ok = Guarded("Setter", [&] { record.setter(value[0]); });
            break;
    }
    return Survived(record, generation, ok);
}

bool TweenManager::Survived(Record& record, std::uint32_t generation, bool callbackOk) {
    if (record.generation != generation) {
        return false;  // the callback killed its own tween
    }
    if (!callbackOk) {
        MarkEnded(record);
    }
    return callbackOk;
}

void TweenManager::Compact() {
    if (busy_ > 0) {
        return;
    }
    std::erase_if(live_, [this](std::uint32_t slot) {
        Record& record = records_[slot];
        if (record.live) {
            return false;
        }
        const std::uint32_t generation = record.generation;
        record = Record{};
        record.generation = generation;
        free_.push_back(slot);
        return true;
    });
}

}  // namespace hb::engine
