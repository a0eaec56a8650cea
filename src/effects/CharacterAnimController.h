#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/CharacterAnimationMapper.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneObject.h"

namespace hb {

/// Plays a keeper's states on its skeleton: idle looping from its first frame, a clicked or
/// welcome action once and then idle again. Without a skeleton and mapper, or for a state the
/// mapper lacks, the calls do nothing.
class CharacterAnimController : public engine::Cloneable<CharacterAnimController> {
public:
    /// Scene set-up: the skeleton (on this object or below it) and its states.
    void SetAnimator(engine::SkeletonAnimation& skeleton, engine::CharacterAnimationMapper mapper);
    /// Idle, clicked and welcome mapped to the skeleton stand-in's own animations.
    static engine::CharacterAnimationMapper StandardStates();

    void SetIdle();
    void SetClicked();
    void SetWelcome();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override { SetIdle(); }

private:
    void PlayOnce(std::string_view state);

    engine::ComponentRef<engine::SkeletonAnimation> _skeleton;
    std::optional<engine::CharacterAnimationMapper> m_animator;
};

}  // namespace hb
