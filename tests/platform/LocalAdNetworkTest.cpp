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
    network.ShowRewardedVideo("shopVideo");
    network.FinishRewarded(false);
    network.DeliverEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "closed", "available"}));  // no reward

    events.clear();
    network.SetFill(false);
    network.ShowRewardedVideo("shopVideo");
    network.DeliverEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "failed: no rewarded video available"}));
}

TEST_F(LocalAdNetworkTest, InterstitialLoadsOnRequestAndIsUsedUpByItsShow) {
    network.ShowInterstitial("Default");
    network.LoadInterstitial();
    network.LoadInterstitial();
    EXPECT_FALSE(network.IsInterstitialReady());
    network.DeliverEvents();
    EXPECT_TRUE(network.IsInterstitialReady());

    network.ShowInterstitial("Default");
    EXPECT_FALSE(network.IsInterstitialReady());
    EXPECT_EQ(network.ShowingInterstitial(), "Default");
    network.CloseInterstitial();
    network.DeliverEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"available", "loaded", "opened", "i-closed"}));
}

TEST(LocalAdNetwork, NeedsAnAppKeyAndAStartToServe) {
    LocalAdNetwork network;
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    network.LoadInterstitial();
    network.DeliverEvents();
    EXPECT_FALSE(network.IsInterstitialReady());
    EXPECT_THROW(network.Init(""), std::invalid_argument);
}

}  // namespace
}  // namespace hb
