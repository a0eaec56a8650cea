#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/IAdNetwork.h"

namespace hb {

/// An ad network without a server: it always has ads to show ("fill") unless told otherwise.
/// Like a real network it answers later: its events wait in a queue until `DeliverEvents`,
/// which the main loop calls once a frame. Whatever shows an ad on screen (or a test) ends it
/// with `FinishRewarded` or `CloseInterstitial`.
class LocalAdNetwork final : public IAdNetwork {
public:
    void Init(const std::string& appKey) override;
    void LoadInterstitial() override;
    void ShouldTrackNetworkState(bool track) override;
    void SetAdaptersDebug(bool debug) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override;
    bool IsInterstitialReady() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;

    /// Raises the queued events in order, also those queued meanwhile.
    void DeliverEvents();
    /// Whether the network has ads; a change of the rewarded availability is reported.
    void SetFill(bool fill);
    /// Ends the rewarded video on show: `watched` reports the reward first, then the closing.
    /// Does nothing when no rewarded video is on show.
    void FinishRewarded(bool watched);
    /// Ends the interstitial on show; does nothing when none is.
    void CloseInterstitial();

    bool Started() const { return _started; }
    const std::optional<std::string>& ShowingRewarded() const { return _showingRewarded; }
    const std::optional<std::string>& ShowingInterstitial() const { return _showingInterstitial; }

private:
    void Queue(std::function<void()> event);
    void ReportRewardedAvailability();
    void Trace(const std::string& line) const;

    bool _started = false;
    bool _fill = true;
    bool _debug = false;
    bool _rewardedReported = false;  // the availability last reported
    bool _interstitialLoaded = false;
    bool _interstitialLoading = false;
    std::optional<std::string> _showingRewarded;
    std::optional<std::string> _showingInterstitial;
    std::vector<std::function<void()>> _queue;
};

}  // namespace hb
