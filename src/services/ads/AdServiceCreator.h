#pragma once

#include <memory>
#include <string>

#include "platform/IAdNetwork.h"
#include "services/ads/IAdsService.h"

namespace hb {

/// Makes the ad service; its `Init` starts it.
class AdServiceCreator {
public:
    /// A service without a network that grants every ad at once.
    static std::shared_ptr<IAdsService> CreateDummy();
    /// The service over `network`, started with `appKey` (a build setting). Development builds
    /// (no NDEBUG) switch on the network's diagnostics.
    static std::shared_ptr<IAdsService> CreateMediation(std::shared_ptr<IAdNetwork> network,
                                                        const std::string& appKey);
};

}  // namespace hb
