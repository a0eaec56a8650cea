#pragma once

#include <string_view>

#include "core/math/Vec2.h"

namespace hb {

/// The effects the game's views start, bound in the game scene's container (views that take
/// services resolve it in Inject). Points are world points, as the places have them.
class IEffects {
public:
    virtual ~IEffects() = default;

    /// Collected hearts fly in an arc from `worldPoint` to the soft balance.
    virtual void CollectSoft(Vec2 worldPoint) = 0;
    /// `text` ("+1.23K") pops up at `worldPoint`, rises and fades.
    virtual void ShowFloatingText(Vec2 worldPoint, std::string_view text) = 0;
    /// Sparkles rise from an upgraded place at `worldPoint`.
    virtual void PlaceUpgraded(Vec2 worldPoint) = 0;
};

}  // namespace hb
