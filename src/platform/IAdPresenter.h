#pragma once

#include <string>

namespace hb {

/// Puts the local ad network's ads on screen, as a real network shows its own. The network
/// calls it when an ad starts; the presenter ends the ad through the network
/// (LocalAdNetwork::FinishRewarded or CloseInterstitial), once.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    virtual void PresentRewarded(const std::string& placement) = 0;
    virtual void PresentInterstitial(const std::string& placement) = 0;
};

}  // namespace hb
