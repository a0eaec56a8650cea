#pragma once

#include "engine/anim/CharacterAnimationMapper.h"
#include "engine/anim/SkeletonAnimation.h"

namespace hb {

/// How a place's keeper moves on its skeleton: at rest it breathes, 1.00 to 1.03 and back over
/// 2 s (a flying keeper also hovers), a tap on its place makes it hop, and it waves when it
/// appears. The skeleton's moveScale sets how far it moves, in its local units.
class KeeperMotions {
public:
    enum class Style { Walker, Flyer };

    static constexpr const char* Rest = "keeperRest";
    static constexpr const char* Hop = "keeperHop";
    static constexpr const char* Wave = "keeperWave";
    static constexpr float RestSec = 2.0f;

    /// Adds the motions to `skeleton`; the mapper plays them for the keeper's idle, clicked and
    /// welcome states.
    static engine::CharacterAnimationMapper AddTo(engine::SkeletonAnimation& skeleton, Style style);
};

}  // namespace hb
