#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/IAdNetwork.h"
#include "platform/IAdPresenter.h"

namespace hb {

/// An ad network without a server. Each request for an ad (a rewarded video once the last one
/// was shown, an interstitial load) finds one ("fill") at the fill rate; a request without fill
/// is tried again RetryFrames deliveries later. Like a real network it answers later: its
/// events wait in a queue until `DeliverEvents`, which the main loop calls once a frame. One ad
/// is on show at a time; its presenter (the on-screen placeholder) or a test ends it with
/// `FinishRewarded` or `CloseInterstitial`.
class LocalAdNetwork final : public IAdNetwork {
public:
    /// Deliveries (frames) before a request without fill is tried again: about 5 s at 60 fps.
    static constexpr int RetryFrames = 300;

    void Init(const std::string& appKey) override;
    void LoadInterstitial() override;
    void ShouldTrackNetworkState(bool track) override;
    void SetAdaptersDebug(bool debug) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override;
    bool IsInterstitialReady() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;

    /// Raises the queued events in order, also those queued meanwhile, after trying again the
    /// requests whose wait is over.
    void DeliverEvents();
    /// The share of requests that find an ad, 0..1 (1 unless set). Requests take their turn: at
    /// 0.5 every second one finds an ad, the first of them included. Counts from the next
    /// request; throws std::invalid_argument outside 0..1.
    void SetFillRate(double rate);
    /// Whether the network has ads at all, at once: off drops the rewarded video it holds and
    /// every request finds none; on asks for a video again. For tests; SetFillRate is for play.
    void SetFill(bool fill);
    /// Told when an ad starts; nullptr (the default) shows nothing. Not owned.
    void SetPresenter(IAdPresenter* presenter) { _presenter = presenter; }
    /// Ends the rewarded video on show: `watched` reports the reward first, then the closing.
    /// Does nothing when no rewarded video is on show.
    void FinishRewarded(bool watched);
    /// Ends the interstitial on show; does nothing when none is.
    void CloseInterstitial();

    bool Started() const { return _started; }
    const std::optional<std::string>& ShowingRewarded() const { return _showingRewarded; }
    const std::optional<std::string>& ShowingInterstitial() const { return _showingInterstitial; }

private:
    bool AdOnShow() const { return _showingRewarded || _showingInterstitial; }
    /// Whether this request finds an ad, at the fill rate.
    bool FindsFill();
    void LoadRewarded();
    void Queue(std::function<void()> event);
    void ReportRewardedAvailability();
    void Trace(const std::string& line) const;

    bool _started = false;
    bool _fill = true;
    double _fillRate = 1;
    double _fillCredit = 0;  // grows by the rate with every request; an ad is found above 0
    bool _debug = false;
    IAdPresenter* _presenter = nullptr;
    bool _rewardedLoaded = false;
    bool _rewardedReported = false;  // the availability last reported
    int _rewardedRetryIn = 0;        // deliveries until the next rewarded request; 0: none waits
    bool _interstitialLoaded = false;
    bool _interstitialLoading = false;
    int _interstitialRetryIn = 0;
    std::optional<std::string> _showingRewarded;
    std::optional<std::string> _showingInterstitial;
    std::vector<std::function<void()>> _queue;
};

}  // namespace hb
