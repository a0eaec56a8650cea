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
    ReportRewardedAvailability();
}

void LocalAdNetwork::LoadInterstitial() {
    if (!_started || !_fill || _interstitialLoaded || _interstitialLoading) {
        return;
    }
    _interstitialLoading = true;
    Queue([this] {
        _interstitialLoading = false;
        if (_fill) {
            _interstitialLoaded = true;
            InterstitialLoaded.Invoke();
        }
    });
}

void LocalAdNetwork::ShouldTrackNetworkState(bool track) {
    Trace(std::string("network state tracking ") + (track ? "on" : "off"));
}

void LocalAdNetwork::SetAdaptersDebug(bool debug) { _debug = debug; }

void LocalAdNetwork::ValidateIntegration() {
    Logger::Info("[Ads] integration check: local ad network, no adapters to check");
}

bool LocalAdNetwork::IsRewardedVideoAvailable() const { return _started && _fill && !_showingRewarded; }

bool LocalAdNetwork::IsInterstitialReady() const { return _interstitialLoaded; }

void LocalAdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        Queue([this] { RewardedVideoShowFailed.Invoke("no rewarded video available"); });
        return;
    }
    _showingRewarded = placement;
    Trace("rewarded video on show for " + placement);
    ReportRewardedAvailability();
}

void LocalAdNetwork::ShowInterstitial(const std::string& placement) {
    if (!_interstitialLoaded || _showingInterstitial) {
        Trace("no interstitial to show for " + placement);
        return;
    }
    _interstitialLoaded = false;
    _showingInterstitial = placement;
    Trace("interstitial on show for " + placement);
    Queue([this] { InterstitialOpened.Invoke(); });
}

void LocalAdNetwork::DeliverEvents() {
    while (!_queue.empty()) {
        std::vector<std::function<void()>> events = std::exchange(_queue, {});
        for (const auto& event : events) {
            event();
        }
    }
}

void LocalAdNetwork::SetFill(bool fill) {
    _fill = fill;
    ReportRewardedAvailability();
}

void LocalAdNetwork::FinishRewarded(bool watched) {
    if (!_showingRewarded) {
        return;
    }
    const std::string placement = *std::exchange(_showingRewarded, std::nullopt);
    if (watched) {
        Queue([this, placement] { RewardedVideoRewarded.Invoke(placement); });
    }
    Queue([this] { RewardedVideoClosed.Invoke(); });
    ReportRewardedAvailability();
}

void LocalAdNetwork::CloseInterstitial() {
    if (!_showingInterstitial) {
        return;
    }
    _showingInterstitial.reset();
    Queue([this] { InterstitialClosed.Invoke(); });
}

void LocalAdNetwork::Queue(std::function<void()> event) { _queue.push_back(std::move(event)); }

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
