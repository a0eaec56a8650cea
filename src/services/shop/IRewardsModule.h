#pragma once

#include <functional>
#include <string>

#include "utils/Unsubcriber.h"

namespace hb {

/// Grants the rewards of the shop data.
class IRewardsModule {
public:
    virtual ~IRewardsModule() = default;

    /// Grants the reward filed under `rewardId`.
    virtual void RecieveRewrad(const std::string& rewardId) = 0;
    /// Throws std::out_of_range when the reward could not be granted in full (a missing reward,
    /// boost or speed-up, or a currency that is not granted), so that nothing is paid for it.
    virtual void CheckGrantable(const std::string& rewardId) const = 0;
    /// Calls `action` after every granted reward until the result is disposed.
    virtual Unsubcriber SubscribeReceivedReward(std::function<void()> action) = 0;
};

}  // namespace hb
