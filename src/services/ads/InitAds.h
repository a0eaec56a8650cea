#pragma once

#include "initialization/IInitTask.h"

namespace hb {

/// Start-up step: makes the ad service over `ServiceHolder::AdNetwork` with the build's ad app
/// key, starts it with the balance's interstitial cooldown and stores it in `ServiceHolder::Ads`.
/// Completes at once. Throws std::runtime_error when the network or the build settings are
/// missing from the holder.
class InitAds : public IInitTask {
public:
    void Start() override;
};

}  // namespace hb
