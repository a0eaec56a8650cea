/*
 * Plays mapped states on a skeleton by two routes: idle goes through the mapper's Apply, while the
 * clicked and welcome actions go through PlayOnce, which plays the action and queues idle behind
 * it. SetAnimator only stores the skeleton and mapper and plays nothing, so if it is called after
 * Start, idle waits for the next SetIdle or action.
 */
#include "effects/CharacterAnimController.h"

#include <utility>

#include "effects/AnimationNames.h"
#include "engine/core/CloneMap.h"

namespace hb {

using namespace engine;

void CharacterAnimController::SetAnimator(SkeletonAnimation& skeleton, CharacterAnimationMapper mapper) {
    _skeleton = skeleton;
    m_animator = std::move(mapper);
}

CharacterAnimationMapper CharacterAnimController::StandardStates() {
    CharacterAnimationMapper mapper;
    mapper.Map(AnimationNames::idle, AnimationNames::idle, true);
    mapper.Map(AnimationNames::clickedAction, AnimationNames::clickedAction, false);
    mapper.Map(AnimationNames::welcomeAction, AnimationNames::welcomeAction, false);
    return mapper;
}

void CharacterAnimController::SetIdle() {
    if (SkeletonAnimation* skeleton = _skeleton.Get(); skeleton != nullptr && m_animator) {
        m_animator->Apply(*skeleton, AnimationNames::idle);
    }
}

void CharacterAnimController::SetClicked() { PlayOnce(AnimationNames::clickedAction); }

void CharacterAnimController::SetWelcome() { PlayOnce(AnimationNames::welcomeAction); }

void CharacterAnimController::PlayOnce(std::string_view state) {
    SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr || !m_animator) {
        return;
    }
    const std::string* action = m_animator->AnimationFor(state);
    // Both checks come before SetAnimation, so an unmapped state or a name the skeleton lacks
    // leaves the current animation running.
    if (action == nullptr || !skeleton->HasAnimation(*action)) {
        return;
    }
    // Looping is decided here, not read from the mapper: a state mapped as looping still plays
    // once on this path.
    skeleton->SetAnimation(*action, false);
    if (const std::string* idle = m_animator->AnimationFor(AnimationNames::idle)) {
        skeleton->QueueAnimation(*idle, true);
    }
}

// Lets a clone drive the skeleton in its own copied tree instead of the original's.
void CharacterAnimController::RemapReferences(const CloneMap& map) { map.Remap(_skeleton); }

}  // namespace hb
