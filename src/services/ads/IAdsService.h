#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/data/PlayerState.h"
#include "core/reactive/Observable.h"
#include "utils/ITimeUtils.h"

namespace hb {

class IBoostsModule;

enum class AdType { Interstitial = 0, RewardedVideo = 1 };

/// Rewarded videos and interstitials, with the game's rules for showing them.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Optional veto of an interstitial by placement name.
    virtual void CheckInterstitial(std::function<bool(const std::string&)> check) = 0;
    virtual Observable<bool>& IsRewardedAvailable() = 0;
    virtual Observable<bool>& IsInterstitialAvailable() = 0;
    /// `cooldown` in seconds: the minimum gap between interstitials.
    virtual void Init(ITimeUtils& time, double cooldown, std::shared_ptr<PlayerState> playerState) = 0;
    virtual bool CanShowAd(AdType adType, const std::string& placement) = 0;
    /// `complete` may be empty; it is never called when the ad may not be shown.
    virtual void Show(AdType adType, const std::string& placement, std::function<void(bool)> complete) = 0;
    /// Watches the genie boost.
    virtual void Subscribe(IBoostsModule& boostsModule) = 0;
    virtual bool RewardedReady() = 0;
    /// Reads the live player state from `state` from now on instead of the one given to `Init`
    /// (a prestige reset replaces the state). Services that read no state ignore it.
    virtual void FollowState(std::function<const PlayerState&()> state) { (void)state; }
};

}  // namespace hb
