/*
 * Creates tweens in pooled records, steps them once per update and retires them. Make takes a
 * slot, the other factories fill in its record, and Step then advances the timeline, reads the
 * start value once, applies the new value and finishes the tween. Getters, setters and OnComplete
 * may call back into the manager, so ending a tween only marks its record. Compact recycles marked
 * records when busy_ is back at 0, which keeps slots, loop indices and running callbacks in place
 * until then. The generation number ties a handle to one use of a slot.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/log/GuardedCall.h"
#include "core/math/Vec2.h"
#include "engine/anim/TweenOffsets.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {
namespace {

std::array<float, 4> ToValue(Vec3 v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // While busy_ is above 0, a Kill(true) made by a callback cannot compact live_, so the indices
    // of this loop do not shift. New tweens are only appended, beyond count.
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
    // No object is set here, so TargetGone stays false for this tween unless SetTarget ties it to
    // one later.
    Tween tween = Make(Property::Float, Shape::To, durationSec);
    Record& record = records_[tween.slot_];
    record.getter = std::move(getter);
    record.setter = std::move(setter);
    record.end[0] = endValue;
    return tween;
}

Tween TweenManager::MakeOn(SceneObject& object, Property property, Shape shape, float durationSec,
                           Value end) {
    Tween tween = Make(property, shape, durationSec);
    Record& record = records_[tween.slot_];
    // This is the pointer that Read and Write use. The one stored by SetTarget is const and serves
    // for matching and for the alive check.
    record.written = &object;
    record.end = end;
    tween.SetTarget(object);
    return tween;
}

Tween TweenManager::Move(SceneObject& object, Vec3 endValue, float durationSec) {
    return MakeOn(object, Property::Position, Shape::To, durationSec, ToValue(endValue));
}

Tween TweenManager::LocalMove(SceneObject& object, Vec3 endValue, float durationSec) {
    return MakeOn(object, Property::LocalPosition, Shape::To, durationSec, ToValue(endValue));
}

Tween TweenManager::Scale(SceneObject& object, Vec3 endValue, float durationSec) {
    return MakeOn(object, Property::Scale, Shape::To, durationSec, ToValue(endValue));
}

Tween TweenManager::Rotate(SceneObject& object, float endDeg, float durationSec) {
    // Degrees are interpolated as plain numbers, with no search for the shorter way round: from
    // 350 to 10 the angle runs down through 180.
    return MakeOn(object, Property::Rotation, Shape::To, durationSec, {endDeg, 0, 0, 0});
}

Tween TweenManager::MakePunch(SceneObject& object, Property property, Vec3 punch, float durationSec,
                              int vibrato, float elasticity) {
    Tween tween = MakeOn(object, property, Shape::Punch, durationSec, ToValue(punch));
    Record& record = records_[tween.slot_];
    // The count is fixed here from the duration of one pass: a vibrato of 10 over 0.5 s gives 5
    // swings, and every loop repeats those 5.
    record.vibrations = VibrationCount(vibrato, durationSec);
    record.elasticity = elasticity;
    return tween;
}

Tween TweenManager::PunchScale(SceneObject& object, Vec3 punch, float durationSec, int vibrato,
                               float elasticity) {
    return MakePunch(object, Property::Scale, punch, durationSec, vibrato, elasticity);
}

Tween TweenManager::PunchPosition(SceneObject& object, Vec3 punch, float durationSec, int vibrato,
                                  float elasticity) {
    return MakePunch(object, Property::LocalPosition, punch, durationSec, vibrato, elasticity);
}

Tween TweenManager::MakeShake(SceneObject& object, Property property, float durationSec, float strength,
                              int vibrato, float randomnessDeg, bool fadeOut) {
    // A shake has no end value. Only end[0] is used, as the strength that Apply multiplies both
    // offset axes by.
    Tween tween = MakeOn(object, property, Shape::Shake, durationSec, {strength, 0, 0, 0});
    Record& record = records_[tween.slot_];
    record.vibrations = VibrationCount(vibrato, durationSec);
    record.randomnessDeg = randomnessDeg;
    record.fadeOut = fadeOut;
    return tween;
}

Tween TweenManager::ShakePosition(SceneObject& object, float durationSec, float strength, int vibrato,
                                  float randomnessDeg, bool fadeOut) {
    return MakeShake(object, Property::LocalPosition, durationSec, strength, vibrato, randomnessDeg, fadeOut);
}

Tween TweenManager::ShakeRotation(SceneObject& object, float durationSec, float strengthDeg, int vibrato,
                                  float randomnessDeg, bool fadeOut) {
    return MakeShake(object, Property::Rotation, durationSec, strengthDeg, vibrato, randomnessDeg, fadeOut);
}

Tween TweenManager::MakeColor(Component& target, Property property, float durationSec, Value end) {
    // The cast comes before MakeOn, so an unsuitable component throws without leaving a
    // half-filled live record behind.
    auto* colorTarget = dynamic_cast<IColorTarget*>(&target);
    if (colorTarget == nullptr) {
        throw std::invalid_argument("A colour tween needs an image, a text or a transparency group on '" +
                                    target.Object().Name() + "'");
    }
    Tween tween = MakeOn(target.Object(), property, Shape::To, durationSec, end);
    records_[tween.slot_].colorTarget = colorTarget;
    return tween;
}

Tween TweenManager::ColorTo(Component& target, Color endValue, float durationSec) {
    return MakeColor(target, Property::Color, durationSec, {endValue.r, endValue.g, endValue.b, endValue.a});
}

Tween TweenManager::Fade(Component& target, float endAlpha, float durationSec) {
    return MakeColor(target, Property::Alpha, durationSec, {endAlpha, 0, 0, 0});
}

TweenManager::Value TweenManager::Read(const Record& record) {
    // written is null for a Float tween. ReadStart and Apply send that property to the getter and
    // setter instead, so it must not be routed here or to Write.
    SceneObject& object = *record.written;
    switch (record.property) {
        case Property::Position:
            return ToValue(object.Position());
        case Property::LocalPosition:
            return ToValue(object.LocalPosition());
        case Property::Scale:
            return ToValue(object.LocalScale());
        case Property::Rotation:
            return {object.LocalRotation(), 0, 0, 0};
        case Property::Color: {
            const Color c = record.colorTarget->TweenColor();
            return {c.r, c.g, c.b, c.a};
        }
        case Property::Alpha:
            return {record.colorTarget->TweenColor().a, 0, 0, 0};
        case Property::Float:
            break;
    }
    return {};
}

void TweenManager::Write(const Record& record, const Value& v) {
    SceneObject& object = *record.written;
    switch (record.property) {
        case Property::Position:
            object.SetPosition({v[0], v[1], v[2]});
            break;
        case Property::LocalPosition:
            object.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Property::Scale:
            object.SetLocalScale({v[0], v[1], v[2]});
            break;
        case Property::Rotation:
            object.SetLocalRotation(v[0]);
            break;
        case Property::Color:
            record.colorTarget->SetTweenColor({v[0], v[1], v[2], v[3]});
            break;
        case Property::Alpha:
            // The current colour is fetched on each write and only its alpha replaced, so changes
            // made to red, green and blue during a fade are kept.
            record.colorTarget->SetTweenColor(record.colorTarget->TweenColor().WithAlpha(v[0]));
            break;
        case Property::Float:
            break;
    }
}

int TweenManager::KillTweensOf(const SceneObject& object, bool complete) {
    ++busy_;
    int killed = 0;
    // Tweens that an OnComplete starts on the same object lie beyond this count, so they survive
    // the call and are not in the returned number.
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
    // live_ can still hold ended tweens that wait for Compact, as well as tweens whose target is
    // gone but which have not been stepped since, so its size would count too many.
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
        // A recycled slot was reset by Compact, which leaves the default settings and the raised
        // generation. Slots that end during an update are not in free_ until it is over, so a
        // callback cannot reuse them early.
        slot = free_.back();
        free_.pop_back();
    }
    live_.push_back(slot);
    Record& record = records_[slot];
    record.live = true;
    record.property = property;
    record.shape = shape;
    record.timeline = TweenTimeline(durationSec);
    // Every tween draws a seed, shaking or not. With a pinned random seed, a shake therefore also
    // depends on how many tweens were made before it.
    record.seed = static_cast<std::uint32_t>(random_());
    return Tween(*this, slot, record.generation);
}

TweenManager::Record* TweenManager::Find(const Tween& tween) {
    if (tween.manager_ == nullptr || tween.slot_ >= tween.manager_->records_.size()) {
        return nullptr;
    }
    Record& record = tween.manager_->records_[tween.slot_];
    // Both tests matter: live rejects a tween that ended, and the generation rejects a handle from
    // an earlier use of the slot.
    return record.live && record.generation == tween.generation_ ? &record : nullptr;
}

void TweenManager::Step(Record& record, float dtSec) {
    // This must come before any read or write, because written may point to a destroyed object
    // once the token has expired.
    if (TargetGone(record)) {
        MarkEnded(record);
        return;
    }
    record.timeline.Advance(dtSec);
    if (!record.timeline.DelayOver()) {
        return;
    }
    // The clock has already moved, so time left over from the delay counts: with a delay of 0.1 s
    // and a step of 0.15 s, the first value written lies 0.05 s into the pass.
    if (!record.started && !ReadStart(record)) {
        return;
    }
    if (!Apply(record, record.timeline.Position())) {
        return;
    }
    // Checked after Apply, so the final value is in place when OnComplete runs.
    if (record.timeline.Finished()) {
        Finish(record);
    }
}

void TweenManager::Kill(Record& record, bool complete) {
    // A plain kill leaves the record in live_, and a later Compact collects it.
    if (!complete || TargetGone(record)) {
        MarkEnded(record);
        return;
    }
    // The getter, setter or OnComplete run below may kill tweens too. Holding busy_ stops a nested
    // Compact from resetting this record while its function is still executing.
    ++busy_;
    record.timeline.Complete();
    // A tween killed during its delay has no start value yet, so it is read now. A To tween needs
    // it if it ends back at its start, and punches and shakes are offsets from it.
    if ((record.started || ReadStart(record)) && Apply(record, record.timeline.Position())) {
        Finish(record);
    }
    --busy_;
    Compact();
}

void TweenManager::Finish(Record& record) {
    // The callback is taken out and the tween ended before the call. Inside it the handle is
    // already inactive, so calling Kill(true) there cannot run it a second time.
    std::function<void()> onComplete = std::move(record.onComplete);
    MarkEnded(record);
    if (onComplete) {
        GuardedCall("[Tween] OnComplete", onComplete);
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
    // Set before the getter runs, so a getter that completes its own tween does not call itself
    // again through Kill.
    record.started = true;
    const std::uint32_t generation = record.generation;
    bool ok = true;
    switch (record.property) {
        case Property::Float:
            ok = GuardedCall("[Tween] Getter", [&] { record.start[0] = record.getter(); });
            break;
        default:
            record.start = Read(record);
            break;
    }
    return Survived(record, generation, ok);
}

bool TweenManager::Apply(Record& record, float position) {
    // The value is computed from the stored start each time, not from the last one written, so
    // steps do not add up rounding errors. For a To tween from 2 to 6, position 0.25 gives 2 + 4 *
    // 0.25 = 3.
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
            // For a rotation shake only value[0] reaches the object, so the angle follows the x
            // part of the offset and the y part is dropped.
            value[0] += offset.x * record.end[0];
            value[1] += offset.y * record.end[0];
            break;
        }
    }
    const std::uint32_t generation = record.generation;
    bool ok = true;
    switch (record.property) {
        case Property::Float:
            ok = GuardedCall("[Tween] Setter", [&] { record.setter(value[0]); });
            break;
        default:
            ok = GuardedCall("[Tween] Setter", [&] { Write(record, value); });
            break;
    }
    return Survived(record, generation, ok);
}

bool TweenManager::Survived(Record& record, std::uint32_t generation, bool callbackOk) {
    // MarkEnded raises the generation, so a difference means the tween ended inside the callback.
    // Returning here keeps the caller from going on to Finish and from ending it twice.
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
    // erase_if keeps the remaining slots in order, so tweens still update in order of creation.
    std::erase_if(live_, [this](std::uint32_t slot) {
        Record& record = records_[slot];
        if (record.live) {
            return false;
        }
        const std::uint32_t generation = record.generation;
        record = Record{};
        // The reset releases the stored callbacks and what they captured, but the generation must
        // carry over. Back at 0, it would match the handle of the slot's very first tween.
        record.generation = generation;
        free_.push_back(slot);
        return true;
    });
}

}  // namespace hb::engine
