/*
 * Plays rewarded and interstitial ads through the local network in the built game scene, pressing
 * the placeholder's real buttons. The fixture attaches a presenter to the network for each test;
 * the tests then check both the placeholder and the network's own state, since the two must agree
 * that an ad is over.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/AdPlaceholderPresenter.h"
#include "scene/AdPlaceholderBuilder.h"
#include "scene/GameSceneFixture.h"
#include "scene/ShopScreenBuilder.h"
#include "ui/MainScreenModel.h"

namespace hb {
namespace {

// The local network's ads on the placeholder in the game scene.
class AdPlaceholderPresenterTest : public testing::GameSceneFixture {
protected:
    // Members initialise in declaration order, so the placeholder exists before the presenter that
    // takes it.
    AdPlaceholderPresenterTest() : ad(AdPlaceholderBuilder::Build(context)), presenter(*adNetwork, ad) {
        adNetwork->SetPresenter(&presenter);
    }
    // The network comes from the base fixture and outlives the presenter, so it must let go of the
    // pointer before the members are destroyed.
    ~AdPlaceholderPresenterTest() override { adNetwork->SetPresenter(nullptr); }
    engine::SceneObject& Part(const char* part) const {
        return *ad.Object().FindChild(std::string("Screen/SafeArea/") + part);
    }

    ShopScreen& shop = ShopScreenBuilder::Build(context);
    AdPlaceholder& ad;
    AdPlaceholderPresenter presenter;
};

// An ad-priced shop item bought: the video shows on the placeholder and pays when watched.
TEST_F(AdPlaceholderPresenterTest, AVideoOnThePlaceholderPaysWhenWatchedToTheEndOnly) {
    SavePlayer({"place1"}, 0, 0);
    Start();
    gui.Get<MainScreenModel>()->ShowMoreHard();
    Frame();
    // Skipping goes first: the balance must still be 0 after it, so the 5 seen in the second round
    // can only come from watching.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        Tap(shop.Items().front()->PurchaseButton()->Object());
        ASSERT_TRUE(ad.Showing());
        EXPECT_EQ(ad.Placement(), "freeDiamonds");
        if (watched) {
            // Steps through the full rewarded time before the collect button is tapped; the
            // skipped round taps without waiting.
            headless->Step(AdPlaceholder::RewardedSeconds);
            Tap(Part("CollectButton"));
        } else {
            Tap(Part("SkipButton"));
        }
        Frames(0.1);
        EXPECT_FALSE(ad.Showing());
        EXPECT_FALSE(adNetwork->ShowingRewarded());
        EXPECT_EQ(Balance("Hard"), watched ? 5 : 0);
    }
}

TEST_F(AdPlaceholderPresenterTest, AnInterstitialShowsOnThePlaceholderAndClosesInTheNetwork) {
    Start();
    adNetwork->ShowInterstitial("Default");
    ASSERT_TRUE(ad.Showing());
    headless->Step(AdPlaceholder::InterstitialSeconds);
    Tap(Part("CloseButton"));
    // Checked straight after the tap, with no frames run in between.
    EXPECT_FALSE(ad.Showing());
    EXPECT_FALSE(adNetwork->ShowingInterstitial());
}

}  // namespace
}  // namespace hb
