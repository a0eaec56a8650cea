#pragma once

#include "settings/HapticTypes.h"

namespace hb {

/// The haptics library; the platform backend implements it.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// `defaultToRegularVibrate`: fall back to a plain vibration where the kind is not supported.
    virtual void Haptic(HapticTypes type, bool defaultToRegularVibrate) = 0;
};

}  // namespace hb
