#pragma once

#include <string>

#include "core/reactive/Event.h"

namespace hb {

/// The ad-mediation network: rewarded videos and interstitials. Its events arrive on the main
/// thread; a rewarded video reports its reward before it reports its closing.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// The video was watched to its reward; carries the placement it was shown for.
    Event<const std::string&> RewardedVideoRewarded;
    Event<bool> RewardedVideoAvailabilityChanged;
    Event<> RewardedVideoClosed;
    /// Carries the error's description.
    Event<const std::string&> RewardedVideoShowFailed;
    Event<> InterstitialOpened;
    Event<> InterstitialLoaded;
    Event<> InterstitialClosed;

    virtual void Init(const std::string& appKey) = 0;
    /// Asks for the next interstitial; `InterstitialLoaded` follows when one is ready.
    virtual void LoadInterstitial() = 0;
    /// Let the network follow the connection state by itself.
    virtual void ShouldTrackNetworkState(bool track) = 0;
    /// Development builds: the adapters' own diagnostic output.
    virtual void SetAdaptersDebug(bool debug) = 0;
    /// Development builds: checks the integration and logs the outcome.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

}  // namespace hb
