#pragma once

#include <memory>

#include "core/data/PlayerState.h"
#include "core/data/ShopData.h"
#include "services/logic/FakeAdsService.h"
#include "services/shop/RewardsModule.h"
#include "services/shop/ShopFakes.h"
#include "services/shop/ShopModule.h"
#include "utils/TimeUtils.h"

namespace hb::testing {

/// The real shop and rewards modules on `shopData` (filled by the test) over a fake wallet,
/// boosts, requirements and ad service, bound to `state`.
struct ShopStack {
    ShopStack() {
        rewards.Init(state);
        shopModule.Init(state);
    }

    CallLog log;
    ShopData shopData;
    ManualTimeUtils time{1'800'000'000'000};
    FakeWallet wallet{log};
    RecordingBoosts boosts{log};
    FakeRequirements requirements;
    FakeAdsService ads;
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    RewardsModule rewards{shopData, wallet, boosts};
    ShopModule shopModule{shopData, wallet, rewards, requirements, ads, time};
};

}  // namespace hb::testing
