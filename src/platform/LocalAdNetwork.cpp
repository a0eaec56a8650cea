/*
 * Simulates ad loading and showing in memory. FindsFill decides whether a request gets an ad, a
 * loaded flag keeps the answer, and a show call trades that flag for a placement name that stays
 * set until the ad ends. Init must come first, since interstitial loads are ignored until then.
 * Listeners are called from DeliverEvents alone, which also counts down the retries.
 */
#include "platform/LocalAdNetwork.h"

#include <stdexcept>
#include <utility>

#include "core/log/Logger.h"

namespace hb {

void LocalAdNetwork::Init(const std::string& appKey) {
    if (appKey.empty()) {
        throw std::invalid_argument("[Ads] the ad network needs an app key");
    }
    _started = true;
    LoadRewarded();
}

void LocalAdNetwork::LoadInterstitial() {
    // A call while a load or a retry is pending is dropped, so one request is open at a time.
    if (!_started || _interstitialLoaded || _interstitialLoading || _interstitialRetryIn > 0) {
        return;
    }
    _interstitialLoading = true;
    Queue([this] {
        _interstitialLoading = false;
        if (!FindsFill()) {
            Trace("no interstitial found, trying again later");
            _interstitialRetryIn = RetryFrames;
            return;
        }
        _interstitialLoaded = true;
        InterstitialLoaded.Invoke();
    });
}

void LocalAdNetwork::ShouldTrackNetworkState(bool track) {
    Trace(std::string("network state tracking ") + (track ? "on" : "off"));
}

void LocalAdNetwork::SetAdaptersDebug(bool debug) { _debug = debug; }

void LocalAdNetwork::ValidateIntegration() {
    Logger::Info("[Ads] integration check: local ad network, no adapters to check");
}

bool LocalAdNetwork::IsRewardedVideoAvailable() const { return _started && _rewardedLoaded && !AdOnShow(); }

bool LocalAdNetwork::IsInterstitialReady() const { return _interstitialLoaded; }

void LocalAdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        Queue([this] { RewardedVideoShowFailed.Invoke("no rewarded video available"); });
        return;
    }
    _rewardedLoaded = false;
    _showingRewarded = placement;
    Trace("rewarded video on show for " + placement);
    // The flags must be final by now: availability is computed from them, and an ad ended from
    // inside PresentRewarded must find _showingRewarded set.
    ReportRewardedAvailability();
    if (_presenter != nullptr) {
        _presenter->PresentRewarded(placement);
    }
}

void LocalAdNetwork::ShowInterstitial(const std::string& placement) {
    if (!_interstitialLoaded || AdOnShow()) {
        Trace("no interstitial to show for " + placement);
        return;
    }
    _interstitialLoaded = false;
    _showingInterstitial = placement;
    Trace("interstitial on show for " + placement);
    ReportRewardedAvailability();
    // Queued ahead of the presenter call so that the opening stays before the closing even when
    // the ad ends at once.
    Queue([this] { InterstitialOpened.Invoke(); });
    if (_presenter != nullptr) {
        _presenter->PresentInterstitial(placement);
    }
}

void LocalAdNetwork::DeliverEvents() {
    // The counter is 0 before the load is called; LoadInterstitial would refuse while a wait is
    // left.
    if (_rewardedRetryIn > 0 && --_rewardedRetryIn == 0) {
        LoadRewarded();
    }
    if (_interstitialRetryIn > 0 && --_interstitialRetryIn == 0) {
        LoadInterstitial();
    }
    while (!_queue.empty()) {
        // The batch is moved out because a handler may queue more events, which would invalidate a
        // loop over _queue itself.
        std::vector<std::function<void()>> events = std::exchange(_queue, {});
        for (const auto& event : events) {
            event();
        }
    }
}

void LocalAdNetwork::SetFillRate(double rate) {
    // Written as a negated range so that NaN is refused as well.
    if (!(rate >= 0 && rate <= 1)) {
        throw std::invalid_argument("[Ads] the fill rate must lie between 0 and 1");
    }
    _fillRate = rate;
}

void LocalAdNetwork::SetFill(bool fill) {
    _fill = fill;
    if (!fill) {
        _rewardedLoaded = false;
        ReportRewardedAvailability();
    } else if (_started && !_rewardedLoaded && !_showingRewarded) {
        LoadRewarded();
    }
}

void LocalAdNetwork::FinishRewarded(bool watched) {
    if (!_showingRewarded) {
        return;
    }
    // Clearing the name first lets LoadRewarded report the next video as available; the copy
    // serves the reward event, which runs later.
    const std::string placement = *std::exchange(_showingRewarded, std::nullopt);
    if (watched) {
        Queue([this, placement] { RewardedVideoRewarded.Invoke(placement); });
    }
    Queue([this] { RewardedVideoClosed.Invoke(); });
    LoadRewarded();
}

void LocalAdNetwork::CloseInterstitial() {
    if (!_showingInterstitial) {
        return;
    }
    _showingInterstitial.reset();
    Queue([this] { InterstitialClosed.Invoke(); });
    ReportRewardedAvailability();
}

bool LocalAdNetwork::FindsFill() {
    if (!_fill) {
        return false;
    }
    _fillCredit += _fillRate;
    if (_fillCredit <= 0) {
        return false;
    }
    _fillCredit -= 1;
    return true;
}

void LocalAdNetwork::LoadRewarded() {
    if (FindsFill()) {
        _rewardedLoaded = true;
    } else {
        Trace("no rewarded video found, trying again later");
        _rewardedRetryIn = RetryFrames;
    }
    ReportRewardedAvailability();
}

void LocalAdNetwork::Queue(std::function<void()> event) { _queue.push_back(std::move(event)); }

// Queues an event just when availability differs from the last report, so it can follow any state
// change without sending duplicates.
void LocalAdNetwork::ReportRewardedAvailability() {
    const bool available = IsRewardedVideoAvailable();
    if (available == _rewardedReported) {
        return;
    }
    _rewardedReported = available;
    Queue([this, available] { RewardedVideoAvailabilityChanged.Invoke(available); });
}

void LocalAdNetwork::Trace(const std::string& line) const {
    if (_debug) {
        Logger::Info("[Ads] " + line);
    }
}

}  // namespace hb
