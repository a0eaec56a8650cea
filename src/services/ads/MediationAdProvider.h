#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "platform/IAdNetwork.h"
#include "services/ads/IAdsService.h"

namespace hb {

/// The ad service over the ad network, with the game's rules for interstitials: a minimum gap
/// between ads, none before the tutorial is complete, none while the genie runs, none once a
/// reward switched them off, and a short grace period after the player was idle. Rewarded
/// videos follow only the network's availability. One instance lives for the whole process.
class MediationAdProvider final : public IAdsService {
public:
    /// The boost id of the genie offer.
    static constexpr const char* genieId = "Genie";
    /// Inactivity after which the player counts as idle, in milliseconds.
    static constexpr double longInactive = 10000;

    /// `appKey` is the network's key from the build settings; `developmentBuild` switches on
    /// the network's diagnostics and its integration check at `Init`.
    MediationAdProvider(std::shared_ptr<IAdNetwork> network, std::string appKey, bool developmentBuild);

    void CheckInterstitial(std::function<bool(const std::string&)> check) override;
    Observable<bool>& IsRewardedAvailable() override { return _isRewardedAvailable; }
    Observable<bool>& IsInterstitialAvailable() override { return _isInterstitialAvailable; }
    /// Starts the network. The first interstitial can come one full cooldown later.
    void Init(ITimeUtils& time, double cooldown, std::shared_ptr<PlayerState> playerState) override;
    /// Throws std::out_of_range naming "adType" for a value outside the enum.
    bool CanShowAd(AdType adType, const std::string& placement) override;
    /// A rewarded video's `complete` is called with true once its reward has come and the video
    /// closed; a video closed early or failed calls nothing. An interstitial's is called at once.
    void Show(AdType adType, const std::string& placement, std::function<void(bool)> complete) override;
    void Subscribe(IBoostsModule& boostsModule) override;
    bool RewardedReady() override;
    void FollowState(std::function<const PlayerState&()> state) override { _liveState = std::move(state); }

private:
    const PlayerState& State() const;
    bool CanShowInterstitial(const std::string& placement);
    bool GenieWorksNow() const;
    void ConnectNetwork();
    void Deliver(const std::string& placement);

    std::shared_ptr<IAdNetwork> _network;
    std::string _appKey;
    bool _developmentBuild;

    ITimeUtils* _time = nullptr;
    double _cooldown = 0;  // milliseconds between interstitials
    double _lastShow = 0;  // stamp of the last ad started or closed, or of a grace period
    std::optional<double> lastPlayerActionTime;
    bool genieWorksNow = false;
    IBoostsModule* _boosts = nullptr;
    std::shared_ptr<PlayerState> m_playerState;
    std::function<const PlayerState&()> _liveState;
    std::function<bool(const std::string&)> _checkInterstitial;
    Observable<bool> _isRewardedAvailable{false};
    Observable<bool> _isInterstitialAvailable{false};
    /// Placement -> the completion of a rewarded video waiting for its reward.
    std::map<std::string, std::function<void(bool)>> _callbacks;
    /// The delivery of a rewarded video whose reward came, run when it closes.
    std::function<void()> _onRewardedClose;
    std::vector<Subscription> _networkEvents;
    std::vector<Subscription> _boostEvents;
};

}  // namespace hb
