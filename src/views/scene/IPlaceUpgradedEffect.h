#pragma once

#include "core/math/Vec3.h"

namespace hb {

/// The particles that rise from a place when one of its skills is full.
class IPlaceUpgradedEffect {
public:
    virtual ~IPlaceUpgradedEffect() = default;

    /// Plays once at `position`, the place's keeper in canvas units.
    virtual void Play(Vec3 position) = 0;
};

}  // namespace hb
