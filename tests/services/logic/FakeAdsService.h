/*
 * Stands in for the ad service with answers that a test sets beforehand and lists that it reads
 * afterwards. Code under test asks through CanShowAd and shows through Show, which reports
 * `watched` back before it returns. Subscribe also links the fake to a boosts module, so that
 * removals are noted by boost id.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/ads/IAdsService.h"
#include "services/logic/IBoostsModule.h"

namespace hb {

/// An ad service that answers `CanShowAd` with `allowed` and records every ask and show, and
/// the boosts that the followed boosts module removed. A shown ad completes at once with
/// `watched`.
class FakeAdsService : public IAdsService {
public:
    void CheckInterstitial(std::function<bool(const std::string&)>) override {}
    Observable<bool>& IsRewardedAvailable() override { return rewardedAvailable; }
    Observable<bool>& IsInterstitialAvailable() override { return interstitialAvailable; }
    void Init(ITimeUtils&, double, std::shared_ptr<PlayerState>) override {}
    bool CanShowAd(AdType adType, const std::string& placement) override {
        // The ask is recorded before the answer, so refused asks are listed too.
        asked.emplace_back(adType, placement);
        return allowed;
    }
    void Show(AdType adType, const std::string& placement, std::function<void(bool)> complete) override {
        shown.emplace_back(adType, placement);
        // Calling an empty std::function would throw, so a show without a callback is only
        // recorded.
        if (complete) {
            complete(watched);
        }
    }
    void Subscribe(IBoostsModule& boostsModule) override {
        subscribed = &boostsModule;
        _removals =
            boostsModule.BoostRemoved.Subscribe([this](const BoostId& id) { removed.push_back(id.Value()); });
    }
    // Answers from `allowed`, independently of the `rewardedAvailable` observable; a test that
    // needs both to change sets both.
    bool RewardedReady() override { return allowed; }
    void FollowState(std::function<const PlayerState&()> state) override { liveState = std::move(state); }

    bool allowed = true;
    bool watched = true;
    std::vector<std::pair<AdType, std::string>> asked;
    std::vector<std::pair<AdType, std::string>> shown;
    IBoostsModule* subscribed = nullptr;
    std::vector<std::string> removed;
    std::function<const PlayerState&()> liveState;
    Observable<bool> rewardedAvailable{true};
    Observable<bool> interstitialAvailable{true};

private:
    Subscription _removals;
};

}  // namespace hb
