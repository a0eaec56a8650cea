#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hb::engine {

class SkeletonAnimation;

/// Maps a character's states (the game's names) to skeleton animations.
class CharacterAnimationMapper {
public:
    void Map(std::string state, std::string animation, bool loop);
    /// The animation for `state`; nullptr when unmapped.
    const std::string* AnimationFor(std::string_view state) const;
    /// Plays the animation of `state` on `skeleton` unless it plays already; false when the
    /// state is unmapped or the skeleton lacks the animation.
    bool Apply(SkeletonAnimation& skeleton, std::string_view state) const;

private:
    struct Entry {
        std::string state;
        std::string animation;
        bool loop;
    };
    const Entry* Find(std::string_view state) const;

    std::vector<Entry> entries_;
};

}  // namespace hb::engine
