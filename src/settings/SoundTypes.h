#pragma once

namespace hb {

struct SoundTypes {
    /// The kinds of sound effect.
    enum class SoundType { UpgradePop = 0, Collect = 1, Buyed = 2, DrinkBottle = 3, Success = 4 };
};

}  // namespace hb
