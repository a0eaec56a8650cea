#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vec2.h"
#include "core/math/Vec3.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {

/// A stand-in for a character's skeletal animation: named animations that move, scale and turn
/// the object's child "Rig", which holds the character's art. The object's own transform is
/// left alone, so tweens and layout on it keep working. It knows "idle0" (breathing, 1.2 s),
/// "action0" (a hop, 0.6 s) and "action1" (a wiggle, 0.8 s). A finished animation that does
/// not loop calls onComplete and goes on with the queued one, else holds its last pose.
class SkeletonAnimation : public Component {
public:
    struct Pose {
        Vec2 offset;      // local units
        float scale = 1;  // times the rest scale
        float rotationDeg = 0;
    };
    struct Animation {
        std::string name;
        float durationSec = 1;
        /// The pose at a normalized time 0..1, given the animator's moveScale.
        std::function<Pose(float position, float moveScale)> pose;
    };

    SkeletonAnimation();
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonAnimation>(*this); }

    void AddAnimation(Animation animation) { animations_.push_back(std::move(animation)); }
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) >= 0; }
    /// Plays `name` from its start; false, with a warning, for an unknown name.
    bool SetAnimation(std::string_view name, bool loop);
    /// Plays `name` once the current animation completes (now when nothing plays).
    bool QueueAnimation(std::string_view name, bool loop);
    const std::string& CurrentAnimation() const;
    bool Looping() const { return loop_; }
    /// The child the animations pose (made on first use, stretched over a UI object). Put the
    /// character's art below it.
    SceneObject& Rig();
    static constexpr const char* kRigName = "Rig";
    void RemapReferences(const CloneMap& map) override;

    float timeScale = 1;
    /// Height of the hop and size of moves, in local units.
    float moveScale = 0.3f;
    std::function<void(const std::string&)> onComplete;

protected:
    void Awake() override;
    void Update(float dtSec) override;

private:
    int FindAnimation(std::string_view name) const;
    void Apply(float position);

    std::vector<Animation> animations_;
    int current_ = -1;  // index into animations_
    bool loop_ = false;
    float timeSec_ = 0;
    std::string queued_;
    bool queuedLoop_ = false;
    ObjectRef rig_;
};

}  // namespace hb::engine
