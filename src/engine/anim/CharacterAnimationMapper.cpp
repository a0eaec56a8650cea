/*
 * Keeps one entry per state, pairing it with an animation and a loop flag, and starts the paired
 * animation on a skeleton on request. Mapping a state again replaces its entry in place, so the
 * linear lookups find a single match.
 */
#include "engine/anim/CharacterAnimationMapper.h"

#include "engine/anim/SkeletonAnimation.h"

namespace hb::engine {

void CharacterAnimationMapper::Map(std::string state, std::string animation, bool loop) {
    for (Entry& entry : entries_) {
        if (entry.state == state) {
            entry = {std::move(state), std::move(animation), loop};
            return;
        }
    }
    entries_.push_back({std::move(state), std::move(animation), loop});
}

const CharacterAnimationMapper::Entry* CharacterAnimationMapper::Find(std::string_view state) const {
    for (const Entry& entry : entries_) {
        if (entry.state == state) {
            return &entry;
        }
    }
    return nullptr;
}

const std::string* CharacterAnimationMapper::AnimationFor(std::string_view state) const {
    const Entry* entry = Find(state);
    return entry != nullptr ? &entry->animation : nullptr;
}

bool CharacterAnimationMapper::Apply(SkeletonAnimation& skeleton, std::string_view state) const {
    const Entry* entry = Find(state);
    if (entry == nullptr) {
        return false;
    }
    // SetAnimation rewinds to time 0 and drops the queue, so repeated calls for one state must not
    // reach it. An animation holding its last pose still counts as current.
    if (skeleton.CurrentAnimation() == entry->animation && skeleton.Looping() == entry->loop) {
        return true;
    }
    return skeleton.SetAnimation(entry->animation, entry->loop);
}

}  // namespace hb::engine
