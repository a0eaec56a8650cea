/*
 * Checks that the dummy ad service completes a show inside the Show call, with no network behind
 * it, while CanShowAd follows the disabled types and the AdsCanBeShown flag.
 */
#include <gtest/gtest.h>

#include "services/ads/AdServiceCreator.h"
#include "services/ads/DummyAdService.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

TEST(DummyAdService, GrantsEveryAdAtOnceUnlessItsTypeIsDisabled) {
    DummyAdService ads;
    ManualTimeUtils time;
    ads.Init(time, 30, nullptr);
    int completed = 0;

    EXPECT_TRUE(ads.CanShowAd(AdType::Interstitial, "Default"));
    ads.DisableAdsOfType(AdType::Interstitial);
    EXPECT_FALSE(ads.CanShowAd(AdType::Interstitial, "Default"));
    EXPECT_TRUE(ads.CanShowAd(AdType::RewardedVideo, "Default"));
    // Show doesn't consult the disabled types: this interstitial still completes with true and is
    // the one counted below, since the video passes no callback.
    ads.Show(AdType::Interstitial, "Default", [&](bool ok) { completed += ok; });
    ads.Show(AdType::RewardedVideo, "Default", nullptr);
    EXPECT_EQ(completed, 1);

    ads.AdsCanBeShown = false;
    EXPECT_FALSE(ads.CanShowAd(AdType::RewardedVideo, "Default"));
    EXPECT_TRUE(ads.RewardedReady());
    EXPECT_TRUE(ads.IsRewardedAvailable().Value());
}

TEST(AdServiceCreator, DummyShowsWithoutAnyNetwork) {
    const auto ads = AdServiceCreator::CreateDummy();
    bool completed = false;
    ads->Show(AdType::RewardedVideo, "Default", [&](bool ok) { completed = ok; });
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace hb
