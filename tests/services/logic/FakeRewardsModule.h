#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "services/shop/IRewardsModule.h"

namespace hb {

/// Records the rewards asked for; `Grant` tells the subscribers that a reward was granted.
class FakeRewardsModule : public IRewardsModule {
public:
    std::vector<std::string> received;

    void RecieveRewrad(const std::string& rewardId) override { received.push_back(rewardId); }
    void CheckGrantable(const std::string&) const override {}
    Unsubcriber SubscribeReceivedReward(std::function<void()> action) override {
        const Event<>::HandlerId id = _granted.Add(std::move(action));
        return Unsubcriber([this, id] { _granted.Remove(id); });
    }
    void Grant() { _granted.Invoke(); }

private:
    Event<> _granted;
};

}  // namespace hb
