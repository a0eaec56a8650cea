#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Vec3.h"
#include "engine/anim/IColorTarget.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenTimeline.h"

namespace hb::engine {

class Component;
class SceneObject;

/// Runs every tween of the game. The frame loop calls Update once a frame; tweens are made by the
/// calls below and controlled through the returned Tween handle. Each tween reads its start value
/// when its delay is over and writes its value on every update until its last pass ends.
///
/// A tween on an object (or tied to one with Tween::SetTarget) watches the object's alive token: once
/// the object is destroyed the tween is killed silently, with no further write and no OnComplete.
/// An error escaping a getter, setter or OnComplete is logged; a failing getter or setter also ends
/// its tween. Tween records are pooled, so steady frames allocate nothing.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Advances the tweens by `deltaTime` (scaled) or `unscaledDeltaTime` (SetIgnoreTimeScale), seconds.
    /// Tweens made during the call start on the next one.
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Tweens a value reached through `getter` and `setter` to `endValue`.
    Tween Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float durationSec);

    // --- on objects: each tween is tied to its object ---
    /// The world position (canvas position for a UI object).
    Tween Move(SceneObject& object, Vec3 endValue, float durationSec);
    /// The local position (anchored position for a UI object).
    Tween LocalMove(SceneObject& object, Vec3 endValue, float durationSec);
    Tween Scale(SceneObject& object, Vec3 endValue, float durationSec);
    /// The local rotation, degrees.
    Tween Rotate(SceneObject& object, float endDeg, float durationSec);
    /// Swings the scale out by `punch` and back, `vibrato` swings a second; `elasticity` 0..1 is
    /// how far it swings back past the start. Ends at the start value.
    Tween PunchScale(SceneObject& object, Vec3 punch, float durationSec, int vibrato = 10,
                     float elasticity = 1);
    Tween PunchPosition(SceneObject& object, Vec3 punch, float durationSec, int vibrato = 10,
                        float elasticity = 1);
    /// Shakes the local position in its plane by up to `strength`; ends at the start value.
    Tween ShakePosition(SceneObject& object, float durationSec, float strength = 1, int vibrato = 10,
                        float randomnessDeg = 90, bool fadeOut = true);
    /// Shakes the local rotation by up to `strengthDeg`; ends at the start value.
    Tween ShakeRotation(SceneObject& object, float durationSec, float strengthDeg = 90, int vibrato = 10,
                        float randomnessDeg = 90, bool fadeOut = true);
    /// The colour of an image, text or transparency group (a component that is an IColorTarget);
    /// throws std::invalid_argument for any other component.
    Tween ColorTo(Component& target, Color endValue, float durationSec);
    /// Only the alpha of such a component.
    Tween Fade(Component& target, float endAlpha, float durationSec);

    /// Stops every tween on `object` (or tied to it); returns how many. See Tween::Kill.
    int KillTweensOf(const SceneObject& object, bool complete = false);
    /// Stops every tween.
    void KillAll(bool complete = false);
    /// Tweens running or waiting for their delay.
    int ActiveCount() const;
    /// Seeds the random directions of shakes (tests pin it).
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    friend class Tween;

    using Value = std::array<float, 4>;
    enum class Property : std::uint8_t { Float, Position, LocalPosition, Scale, Rotation, Color, Alpha };
    enum class Shape : std::uint8_t { To, Punch, Shake };

    struct Record {
        std::uint32_t generation = 0;
        bool live = false;     // made and not yet ended
        bool started = false;  // start value read
        bool ignoreTimeScale = false;
        Property property = Property::Float;
        Shape shape = Shape::To;
        TweenTimeline timeline;
        const SceneObject* object = nullptr;  // kill-by-object key; null for a free float tween
        SceneObject* written = nullptr;       // the object an object tween writes
        IColorTarget* colorTarget = nullptr;  // colour and fade tweens
        std::weak_ptr<const void> alive;      // the object's alive token
        std::function<float()> getter;
        std::function<void(float)> setter;
        Value start{};
        Value end{};  // the target of a To tween; the punch, or the shake strength in [0]
        int vibrations = 1;
        float elasticity = 1;
        float randomnessDeg = 90;
        bool fadeOut = true;
        std::uint32_t seed = 0;
        std::function<void()> onComplete;
    };

    Tween Make(Property property, Shape shape, float durationSec);
    /// A tween on `object`, tied to it.
    Tween MakeOn(SceneObject& object, Property property, Shape shape, float durationSec, Value end);
    Tween MakePunch(SceneObject& object, Property property, Vec3 punch, float durationSec, int vibrato,
                    float elasticity);
    Tween MakeShake(SceneObject& object, Property property, float durationSec, float strength, int vibrato,
                    float randomnessDeg, bool fadeOut);
    Tween MakeColor(Component& target, Property property, float durationSec, Value end);
    /// Reads or writes an object or colour property.
    static Value Read(const Record& record);
    static void Write(const Record& record, const Value& value);
    /// The record of a live tween; null for an empty or stale handle.
    static Record* Find(const Tween& tween);
    void Step(Record& record, float dtSec);
    void Kill(Record& record, bool complete);
    /// Ends a tween that reached its end: it is no longer live, then its OnComplete runs.
    void Finish(Record& record);
    void MarkEnded(Record& record);
    static bool TargetGone(const Record& record);
    /// Reads the start value; false when the tween died doing so.
    bool ReadStart(Record& record);
    /// Writes the value at `position` (0..1 along the pass); false when the tween died doing so.
    bool Apply(Record& record, float position);
    /// After a getter or setter: true when the tween still runs; a failed callback ends it.
    bool Survived(Record& record, std::uint32_t generation, bool callbackOk);
    /// Frees the records of ended tweens, once no update or kill is running.
    void Compact();

    std::deque<Record> records_;       // a deque keeps records in place while new ones are added
    std::vector<std::uint32_t> live_;  // slots in order of creation
    std::vector<std::uint32_t> free_;
    int busy_ = 0;  // nesting of Update and Kill calls
    std::minstd_rand random_;
};

}  // namespace hb::engine
