/*
 * Hides the choice of ad service behind a shared IAdsService pointer; the build type, fixed at
 * compile time, decides whether the mediation service gets its development flag.
 */
#include "services/ads/AdServiceCreator.h"

#include "services/ads/DummyAdService.h"
#include "services/ads/MediationAdProvider.h"

namespace hb {
namespace {

#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

}  // namespace

std::shared_ptr<IAdsService> AdServiceCreator::CreateDummy() { return std::make_shared<DummyAdService>(); }

std::shared_ptr<IAdsService> AdServiceCreator::CreateMediation(std::shared_ptr<IAdNetwork> network,
                                                               const std::string& appKey) {
    return std::make_shared<MediationAdProvider>(std::move(network), appKey, DevelopmentBuild);
}

}  // namespace hb
