/*
 * Stands in for a real ad service by completing every Show with true.
 */
#include "services/ads/DummyAdService.h"

#include <utility>

namespace hb {

void DummyAdService::CheckInterstitial(std::function<bool(const std::string&)> check) {
    _checkInterstitial = std::move(check);
}

void DummyAdService::Init(ITimeUtils& time, double, std::shared_ptr<PlayerState>) { _time = &time; }

// With AdsCanBeShown false both types are refused; a disabled type is refused on its own.
bool DummyAdService::CanShowAd(AdType adType, const std::string&) {
    return AdsCanBeShown && !_disabled.contains(adType);
}

void DummyAdService::Show(AdType, const std::string&, std::function<void(bool)> complete) {
    if (complete) {
        complete(true);
    }
}

}  // namespace hb
