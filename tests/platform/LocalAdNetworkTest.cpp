/*
 * Runs the local ad network through showing, finishing and loading ads, and compares the events it
 * raises. State such as availability can change at once, while events wait in a queue until
 * DeliverEvents, which stands for one frame. Those deliveries also count down the wait before a
 * failed request is tried again. The fixture starts the network and turns each event into a short
 * string, so order can be checked as one list.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/LocalAdNetwork.h"

namespace hb {
namespace {

/// Records every event of the network, in order.
class LocalAdNetworkTest : public testing::Test {
protected:
    void SetUp() override {
        // Init already queues an "available" event. It still reaches the handlers subscribed
        // below, because nothing is raised before the first DeliverEvents.
        network.Init("0a1b2c3d");
        subscriptions.push_back(network.RewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { events.push_back(available ? "available" : "unavailable"); }));
        subscriptions.push_back(network.RewardedVideoRewarded.Subscribe(
            [this](const std::string& placement) { events.push_back("rewarded " + placement); }));
        subscriptions.push_back(
            network.RewardedVideoClosed.Subscribe([this] { events.push_back("closed"); }));
        subscriptions.push_back(network.RewardedVideoShowFailed.Subscribe(
            [this](const std::string& error) { events.push_back("failed: " + error); }));
        subscriptions.push_back(network.InterstitialLoaded.Subscribe([this] { events.push_back("loaded"); }));
        subscriptions.push_back(network.InterstitialOpened.Subscribe([this] { events.push_back("opened"); }));
        subscriptions.push_back(
            network.InterstitialClosed.Subscribe([this] { events.push_back("i-closed"); }));
    }

    void Deliver(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            network.DeliverEvents();
        }
    }

    // Members are destroyed in reverse order, so the subscriptions go before the events list and
    // the network that their handlers use.
    LocalAdNetwork network;
    std::vector<std::string> events;
    std::vector<Subscription> subscriptions;
};

TEST_F(LocalAdNetworkTest, RewardedVideoReportsItsRewardBeforeItsClosing) {
    network.ShowRewardedVideo("shopVideo");
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    network.FinishRewarded(true);
    EXPECT_TRUE(events.empty());  // nothing before the frame's delivery

    network.DeliverEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"available", "unavailable", "rewarded shopVideo", "closed",
                                                "available"}));

    events.clear();
    // Closing early still asks for the next video, so the list ends with "available" even without
    // a reward.
    network.ShowRewardedVideo("shopVideo");
    network.FinishRewarded(false);
    network.DeliverEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "closed", "available"}));  // no reward

    events.clear();
    // Withdrawing the fill takes away the video that was ready, hence "unavailable" before the
    // failed show.
    network.SetFill(false);
    network.ShowRewardedVideo("shopVideo");
    network.DeliverEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "failed: no rewarded video available"}));
    network.SetFill(true);
    EXPECT_TRUE(network.IsRewardedVideoAvailable()) << "a video at once";
}

TEST_F(LocalAdNetworkTest, RequestsFindAdsAtTheFillRateAndTryAgainLater) {
    // Flushes the "available" queued by Init. Otherwise it would come first in the delivery
    // compared below, since clearing events does not empty the network's own queue.
    network.DeliverEvents();
    network.SetFillRate(0.5);
    network.ShowRewardedVideo("shopVideo");
    network.FinishRewarded(true);  // the next video is asked for: the first request at 0.5 finds one
    network.ShowRewardedVideo("shopVideo");
    network.FinishRewarded(false);  // the second finds none
    // No video is ready after the second request, so this show fails and adds only the "failed"
    // event.
    network.ShowRewardedVideo("shopVideo");
    events.clear();
    network.DeliverEvents();
    EXPECT_EQ(events,
              (std::vector<std::string>{"unavailable", "rewarded shopVideo", "closed", "available",
                                        "unavailable", "closed", "failed: no rewarded video available"}));

    // With the delivery before and the one after, this makes 1 + (RetryFrames - 2) + 1 =
    // RetryFrames deliveries, so availability must return on exactly the last one.
    Deliver(LocalAdNetwork::RetryFrames - 2);  // the delivery above was the first of the wait
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    network.DeliverEvents();  // the wait is over: the third request finds one
    EXPECT_TRUE(network.IsRewardedVideoAvailable());
    EXPECT_EQ(events.back(), "available");

    network.SetFillRate(0);
    network.LoadInterstitial();
    // Long enough for repeated tries, all of which must find nothing at rate 0.
    Deliver(2 * LocalAdNetwork::RetryFrames + 1);
    EXPECT_FALSE(network.IsInterstitialReady());
    network.SetFillRate(1);
    // A full wait is enough wherever the countdown stands when the rate changes.
    Deliver(LocalAdNetwork::RetryFrames);
    EXPECT_TRUE(network.IsInterstitialReady()) << "the load is tried again until it finds one";
}

TEST_F(LocalAdNetworkTest, APresenterIsToldOfEachAdAndOneAdShowsAtATime) {
    struct Presenter : IAdPresenter {
        void PresentRewarded(const std::string& placement) override {
            shown.push_back("rewarded " + placement);
        }
        void PresentInterstitial(const std::string& placement) override {
            shown.push_back("interstitial " + placement);
        }
        std::vector<std::string> shown;
    } presenter;
    // The network is handed a plain pointer to a local object, so it must not show another ad
    // after this test body ends.
    network.SetPresenter(&presenter);
    network.LoadInterstitial();
    network.DeliverEvents();

    network.ShowRewardedVideo("shopVideo");
    // Refused while the rewarded video shows, but the loaded interstitial is not used up: the same
    // call succeeds after FinishRewarded.
    network.ShowInterstitial("Default");
    EXPECT_FALSE(network.ShowingInterstitial());
    network.FinishRewarded(false);
    network.ShowInterstitial("Default");
    network.ShowRewardedVideo("shopVideo");
    EXPECT_FALSE(network.ShowingRewarded());
    // No delivery has run since the first show, so the presenter is told directly by the show call
    // and not through the event queue.
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"rewarded shopVideo", "interstitial Default"}));
}

TEST(LocalAdNetwork, TakesAFillRateFromZeroToOne) {
    LocalAdNetwork network;
    // NaN needs its own case because every ordered comparison with it is false: a test for below 0
    // or above 1 would let it pass.
    for (const double rate : {-0.1, 1.5, std::nan("")}) {
        SCOPED_TRACE(rate);
        EXPECT_THROW(network.SetFillRate(rate), std::invalid_argument);
    }
    EXPECT_NO_THROW(network.SetFillRate(0));
    EXPECT_NO_THROW(network.SetFillRate(1));
}

TEST_F(LocalAdNetworkTest, InterstitialLoadsOnRequestAndIsUsedUpByItsShow) {
    // Nothing is loaded yet, so this show does nothing and leaves no event in the final list.
    network.ShowInterstitial("Default");
    network.LoadInterstitial();
    // A second request while the first is pending must not load twice: "loaded" appears once
    // below.
    network.LoadInterstitial();
    EXPECT_FALSE(network.IsInterstitialReady());
    network.DeliverEvents();
    EXPECT_TRUE(network.IsInterstitialReady());

    network.ShowInterstitial("Default");
    EXPECT_FALSE(network.IsInterstitialReady());
    EXPECT_EQ(network.ShowingInterstitial(), "Default");
    network.CloseInterstitial();
    network.DeliverEvents();
    // While the interstitial shows no rewarded video can.
    EXPECT_EQ(events, (std::vector<std::string>{"available", "loaded", "unavailable", "opened", "i-closed",
                                                "available"}));
}

TEST(LocalAdNetwork, NeedsAnAppKeyAndAStartToServe) {
    LocalAdNetwork network;
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    // Without Init the request is ignored, so even a delivery brings no interstitial.
    network.LoadInterstitial();
    network.DeliverEvents();
    EXPECT_FALSE(network.IsInterstitialReady());
    EXPECT_THROW(network.Init(""), std::invalid_argument);
}

}  // namespace
}  // namespace hb
