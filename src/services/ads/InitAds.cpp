/*
 * Checks the holder, then creates, stores and starts the ad service, in that order.
 */
#include "services/ads/InitAds.h"

#include <stdexcept>

#include "initialization/ServiceHolder.h"
#include "services/ads/AdServiceCreator.h"

namespace hb {

void InitAds::Start() {
    if (!ServiceHolder::AdNetwork()) {
        throw std::runtime_error("[Ads] no ad network is installed in the service holder");
    }
    if (!ServiceHolder::BuildSettings()) {
        throw std::runtime_error("[Ads] the build settings are not loaded");
    }
    std::shared_ptr<IAdsService> ads = AdServiceCreator::CreateMediation(
        ServiceHolder::AdNetwork(), ServiceHolder::BuildSettings()->AdAppKey);
    // Stored before Init, so anything Init sets off already finds the service. The holder's time
    // and balance must be filled by now.
    ServiceHolder::Ads() = ads;
    ads->Init(*ServiceHolder::Time(), ServiceHolder::Balance()->Ads.ShowCooldown, ServiceHolder::State());
    Complete();
}

}  // namespace hb
