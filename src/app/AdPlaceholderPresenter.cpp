/*
 * Hands each ad to the placeholder while that component still exists, and otherwise reports the
 * ad's end to the network straight away.
 */
#include "app/AdPlaceholderPresenter.h"

namespace hb {

void AdPlaceholderPresenter::PresentRewarded(const std::string& placement) {
    AdPlaceholder* placeholder = _placeholder.Get();
    if (placeholder == nullptr) {
        _network.FinishRewarded(false);
        return;
    }
    // The callback captures the network instead of this presenter, so it does not depend on the
    // presenter still existing when the ad ends.
    LocalAdNetwork& network = _network;
    placeholder->ShowRewarded(placement, [&network](bool watched) { network.FinishRewarded(watched); });
}

void AdPlaceholderPresenter::PresentInterstitial(const std::string& placement) {
    AdPlaceholder* placeholder = _placeholder.Get();
    if (placeholder == nullptr) {
        _network.CloseInterstitial();
        return;
    }
    LocalAdNetwork& network = _network;
    placeholder->ShowInterstitial(placement, [&network] { network.CloseInterstitial(); });
}

}  // namespace hb
