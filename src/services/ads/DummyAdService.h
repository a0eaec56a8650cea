#pragma once

#include <functional>
#include <set>
#include <string>

#include "services/ads/IAdsService.h"

namespace hb {

/// An ad service without an ad network: every ad may be shown and is granted at once.
class DummyAdService final : public IAdsService {
public:
    /// Whether any ad may be shown.
    bool AdsCanBeShown = true;

    void CheckInterstitial(std::function<bool(const std::string&)> check) override;
    Observable<bool>& IsRewardedAvailable() override { return _isRewardedAvailable; }
    Observable<bool>& IsInterstitialAvailable() override { return _isInterstitialAvailable; }
    /// Keeps the time source only.
    void Init(ITimeUtils& time, double cooldown, std::shared_ptr<PlayerState> playerState) override;
    bool CanShowAd(AdType adType, const std::string& placement) override;
    /// Calls `complete(true)` at once, without asking `CanShowAd`.
    void Show(AdType adType, const std::string& placement, std::function<void(bool)> complete) override;
    void Subscribe(IBoostsModule&) override {}
    bool RewardedReady() override { return true; }

    void DisableAdsOfType(AdType adType) { _disabled.insert(adType); }

private:
    std::set<AdType> _disabled;
    ITimeUtils* _time = nullptr;
    std::function<bool(const std::string&)> _checkInterstitial;  // kept, never asked
    Observable<bool> _isRewardedAvailable{true};
    Observable<bool> _isInterstitialAvailable{true};
};

}  // namespace hb
