/*
 * Plays one named animation at a time by evaluating its pose function and writing the result to a
 * child object, which is created when first needed. SetAnimation selects and rewinds, Update
 * advances the time, and Apply writes the pose. Completion and the queued animation concern only
 * animations that do not loop.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/log/Logger.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"

namespace hb::engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// CurrentAnimation returns a reference, so the empty name needs storage that outlives the call.
const std::string kNone;

}  // namespace

SkeletonAnimation::SkeletonAnimation() {
    // One full sine cycle, so the scale is 1 at both ends and the loop has no visible seam.
    animations_.push_back({"idle0", 1.2f, [](float t, float) {
                               return Pose{{0, 0}, 1 + 0.03f * std::sin(2 * kPi * t), 0};
                           }});
    // Half a sine wave: on the ground at both ends and highest at t = 0.5, where the offset is
    // moveScale and the scale 1.08.
    animations_.push_back({"action0", 0.6f, [](float t, float moveScale) {
                               const float hop = std::sin(kPi * t);
                               return Pose{{0, moveScale * hop}, 1 + 0.08f * hop, 0};
                           }});
    // Two swings that shrink to nothing: at t = 0.125 the turn is 12 * 1 * 0.875 = 10.5 degrees.
    animations_.push_back({"action1", 0.8f, [](float t, float) {
                               return Pose{{0, 0}, 1, 12 * std::sin(4 * kPi * t) * (1 - t)};
                           }});
}

void SkeletonAnimation::Awake() {
    // An animation chosen before Awake is kept.
    if (current_ < 0) {
        SetAnimation("idle0", true);
    }
}

SceneObject& SkeletonAnimation::Rig() {
    if (SceneObject* rig = rig_.Get()) {
        return *rig;
    }
    SceneObject& owner = Object();
    Scene& scene = owner.GetScene();
    SceneObject& rig =
        owner.IsUi() ? scene.CreateUiObject(kRigName, &owner) : scene.CreateObject(kRigName, &owner);
    if (rig.IsUi()) {
        rig.Layout().Stretch();
    }
    rig_ = rig;
    return rig;
}

// A cloned component is a member copy, so its rig reference has to be translated to the clone's
// own child.
void SkeletonAnimation::RemapReferences(const CloneMap& map) { rig_ = map.Map(rig_.Get()); }

int SkeletonAnimation::FindAnimation(std::string_view name) const {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    const int index = FindAnimation(name);
    if (index < 0) {
        Logger::Warning("[Skeleton] No animation '" + std::string(name) + "' on '" + Object().Name() + "'");
        return false;
    }
    current_ = index;
    loop_ = loop;
    timeSec_ = 0;
    // A direct change also cancels whatever was waiting; an unknown name returns earlier and
    // leaves everything as it was.
    queued_.clear();
    Apply(0);
    return true;
}

bool SkeletonAnimation::QueueAnimation(std::string_view name, bool loop) {
    if (current_ < 0) {
        return SetAnimation(name, loop);
    }
    // Checked now so the caller learns of an unknown name at once. A later call replaces the
    // queued name, as there is one slot.
    if (FindAnimation(name) < 0) {
        Logger::Warning("[Skeleton] No animation '" + std::string(name) + "' on '" + Object().Name() + "'");
        return false;
    }
    queued_ = name;
    queuedLoop_ = loop;
    return true;
}

const std::string& SkeletonAnimation::CurrentAnimation() const {
    return current_ >= 0 ? animations_[current_].name : kNone;
}

void SkeletonAnimation::Update(float dtSec) {
    if (current_ < 0) {
        return;
    }
    const Animation& animation = animations_[current_];
    // The lower bound avoids dividing by zero for an animation without length.
    const float duration = std::max(animation.durationSec, 1e-3f);
    const float before = timeSec_;
    timeSec_ += dtSec * timeScale;
    if (loop_) {
        timeSec_ = std::fmod(timeSec_, duration);
        Apply(timeSec_ / duration);
        return;
    }
    Apply(std::min(timeSec_ / duration, 1.f));
    // True only in the update that crosses the end: for 0.6 s, a step from 0.59 to 0.61 completes,
    // and the next one starts past the end and does not.
    if (before < duration && timeSec_ >= duration) {
        // Copied because the callback may add animations, which can move the list and leave the
        // reference dangling.
        const std::string finished = animation.name;
        if (onComplete) {
            SafeCall("Skeleton onComplete", Object().Name(), [&] { onComplete(finished); });
        }
        // If the callback switched to another animation, a queued name waits for that one instead.
        if (!queued_.empty() && CurrentAnimation() == finished) {
            const std::string next = queued_;
            SetAnimation(next, queuedLoop_);
        }
    }
}

void SkeletonAnimation::Apply(float position) {
    const Animation& animation = animations_[current_];
    Pose pose;
    // When the pose call fails, the rig keeps its previous transform.
    if (animation.pose &&
        !SafeCall("Skeleton pose", Object().Name(), [&] { pose = animation.pose(position, moveScale); })) {
        return;
    }
    SceneObject& rig = Rig();
    rig.SetLocalPosition({pose.offset.x, pose.offset.y, 0});
    rig.SetLocalScale({pose.scale, pose.scale, 1});
    rig.SetLocalRotation(pose.rotationDeg);
}

}  // namespace hb::engine
