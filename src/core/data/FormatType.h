#pragma once

namespace hb {

/// Presentation kind of a data field for balance-editing tools; the game never reads it.
enum class FormatType {
    None = 0,
    LargeNumber = 1,
    Time = 2,
    Currency = 3,
    Locale = 4,
    Icon = 5,
    RewardId = 6,
    BoostId = 7,
    SpeedupId = 8,
    PlaceId = 9,
    ElementId = 10,
};

}  // namespace hb
