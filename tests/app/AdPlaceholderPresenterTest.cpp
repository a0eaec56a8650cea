#include <gtest/gtest.h>

#include "app/AdPlaceholderPresenter.h"
#include "scene/AdPlaceholderBuilder.h"
#include "scene/GameSceneFixture.h"
#include "scene/ShopScreenBuilder.h"
#include "ui/MainScreenModel.h"

namespace hb {
namespace {

// An ad-priced shop item bought in the game scene: the local network shows its video on the
// placeholder, and the placeholder's end finishes it.
TEST(AdPlaceholderPresenter, AVideoOnThePlaceholderPaysWhenWatchedToTheEndOnly) {
    const struct {
        const char* what;
        bool watched;
        double wantDiamonds;
    } cases[] = {{"watched", true, 5}, {"skipped", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::GameSceneFixture f;
        ShopScreen& shop = ShopScreenBuilder::Build(f.context);
        AdPlaceholder& ad = AdPlaceholderBuilder::Build(f.context);
        AdPlaceholderPresenter presenter(*f.adNetwork, ad);
        f.adNetwork->SetPresenter(&presenter);
        f.SavePlayer({"place1"}, 0, 0);
        f.Start();
        f.gui.Get<MainScreenModel>()->ShowMoreHard();
        f.Frame();
        f.Tap(shop.Items().front()->PurchaseButton()->Object());
        ASSERT_TRUE(ad.Showing());
        EXPECT_EQ(ad.Placement(), "freeDiamonds");

        if (c.watched) {
            f.headless->Step(AdPlaceholder::RewardedSeconds);
            f.Tap(*f.scene.Find("Canvas/Overlay/AdPlaceholder/Screen/SafeArea/CollectButton"));
        } else {
            f.Tap(*f.scene.Find("Canvas/Overlay/AdPlaceholder/Screen/SafeArea/SkipButton"));
        }
        f.Frames(2);
        EXPECT_FALSE(ad.Showing());
        EXPECT_FALSE(f.adNetwork->ShowingRewarded());
        EXPECT_EQ(f.Balance("Hard"), c.wantDiamonds);
        f.adNetwork->SetPresenter(nullptr);
    }
}

TEST(AdPlaceholderPresenter, AnInterstitialShowsOnThePlaceholderAndClosesInTheNetwork) {
    testing::GameSceneFixture f;
    AdPlaceholder& ad = AdPlaceholderBuilder::Build(f.context);
    AdPlaceholderPresenter presenter(*f.adNetwork, ad);
    f.adNetwork->SetPresenter(&presenter);
    f.Start();
    f.adNetwork->ShowInterstitial("Default");
    ASSERT_TRUE(ad.Showing());
    f.headless->Step(AdPlaceholder::InterstitialSeconds);
    f.Tap(*f.scene.Find("Canvas/Overlay/AdPlaceholder/Screen/SafeArea/CloseButton"));
    EXPECT_FALSE(ad.Showing());
    EXPECT_FALSE(f.adNetwork->ShowingInterstitial());
    f.adNetwork->SetPresenter(nullptr);
}

}  // namespace
}  // namespace hb
