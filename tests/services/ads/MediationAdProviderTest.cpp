/*
 * Checks when the mediation provider lets an interstitial show and how it turns the network's
 * events into callbacks, log lines and availability. Time is a manual clock in milliseconds:
 * Request sets it, asks, then runs one scheduler pass and delivers the queued network events.
 * Asking counts as player activity, so tests that need an allowed interstitial ask every 5 s until
 * the 30 s cooldown is over. Some tests raise the network's signals directly instead, to control
 * their order.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "platform/LocalAdNetwork.h"
#include "services/ads/MediationAdProvider.h"
#include "services/shop/ShopFakes.h"
#include "statistic/AllStats.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

constexpr double Start = 1'000'000;
constexpr double Frame = 16;  // ms between a request and the next scheduler pass
constexpr const char* AppKey = "0a1b2c3d";

/// Keeps the names of the events sent.
class RecordingAttribution : public IAttributionSdk {
public:
    explicit RecordingAttribution(std::vector<std::string>& sent) : _sent(sent) {}
    void SetDeveloperKey(const std::string&) override {}
    void SetIsDebug(bool) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override {}
    void SendEvent(const std::string& eventName, const AnalyticsStrings&) override {
        _sent.push_back(eventName);
    }

private:
    // Borrowed from the test, so it has to outlive each event sent through this object.
    std::vector<std::string>& _sent;
};

class MediationAdProviderTest : public testing::Test {
protected:
    void SetUp() override {
        Scheduler::Reset();
        Scheduler::Init(time);
        Scheduler::Start();
        state->TutorialComplete = true;
        ads.Init(time, 30, state);
        ads.Subscribe(boosts);
        network->DeliverEvents();
    }
    void TearDown() override {
        Scheduler::Reset();
        AllStats::Reset();
    }

    /// Asks for an interstitial at `at`, then lets one frame pass (the activity note lands).
    bool Request(double at) {
        time.Set(at);
        const bool allowed = ads.CanShowAd(AdType::Interstitial, "Default");
        time.Advance(Frame);
        // The pass runs 16 ms after the ask, and idle time is counted from there: an ask at 30000
        // is noted at 30016.
        Scheduler::DoUpdate();
        network->DeliverEvents();
        return allowed;
    }
    /// Asks every 5 s from `from` to `to` (an active player); the answer of the last ask.
    bool RequestEvery5s(double from, double to) {
        bool allowed = false;
        // The end is included, and steps of 5 s stay under the 10 s after which a player counts as
        // idle; only the last answer is kept.
        for (double at = from; at <= to; at += 5000) {
            allowed = Request(at);
        }
        return allowed;
    }
    void ShowInterstitialAt(double at) {
        ASSERT_TRUE(RequestEvery5s(at - 10'000, at));
        // Request left the clock 16 ms past the ask; setting it back makes the show happen exactly
        // at the given time, so cooldown figures come out whole.
        time.Set(at);
        ads.Show(AdType::Interstitial, "Default", nullptr);
        network->CloseInterstitial();
        network->DeliverEvents();
    }

    ManualTimeUtils time{Start};
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    CallLog calls;
    RecordingBoosts boosts{calls};
    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
    MediationAdProvider ads{network, AppKey, false};
};

TEST_F(MediationAdProviderTest, InterstitialWaitsForTheCooldownSinceTheLastShow) {
    LogCapture logs;
    EXPECT_FALSE(Request(Start + 10'000));  // the cooldown also runs from start-up
    EXPECT_TRUE(logs.Contains("Ads on cooldown still 20s"));

    // The helper asks at 30, 35 and 40 s: the first ask follows 20 s of silence and starts a 5 s
    // grace period, which is over by the last.
    const double shown = Start + 40'000;
    ShowInterstitialAt(shown);
    logs.Clear();
    EXPECT_FALSE(Request(shown + 10'000));
    EXPECT_TRUE(logs.Contains("Ads on cooldown still 20s"));
    EXPECT_FALSE(Request(shown + 12'500));
    EXPECT_TRUE(logs.Contains("Ads on cooldown still 17.5s"));
    // The last ask falls exactly 30 s after the show, and the cooldown already counts as over at
    // that stamp.
    EXPECT_TRUE(RequestEvery5s(shown + 15'000, shown + 30'000));
}

TEST_F(MediationAdProviderTest, IdlePlayerGetsAGracePeriodOfFiveSeconds) {
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));
    // The last activity was noted at Start + 30016, so this is Start + 40017, one millisecond past
    // the idle limit.
    const double back = Start + 30'000 + Frame + 10'001;  // just over 10 s after the last activity

    EXPECT_FALSE(Request(back));
    LogCapture logs;
    // Asking during the grace period doesn't restart it: 4 s in, 1 s is left, reported with the
    // same message as the cooldown.
    EXPECT_FALSE(Request(back + 4000));
    EXPECT_TRUE(logs.Contains("Ads on cooldown still 1s"));
    EXPECT_TRUE(Request(back + 5000));
}

TEST_F(MediationAdProviderTest, InterstitialRulesLeaveRewardedVideosAlone) {
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));
    double at = Start + 35'000;
    const struct {
        const char* rule;
        std::function<void()> apply;
    } cases[] = {
        {"tutorial not complete", [&] { state->TutorialComplete = false; }},
        {"ads disabled", [&] { state->AdsDisabled = true; }},
        {"genie running",
         [&] {
             boosts.genieActive = true;
             boosts.BoostApplyed.Invoke(BoostId("Genie"), at + 60'000);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        c.apply();
        EXPECT_FALSE(Request(at));
        EXPECT_TRUE(ads.CanShowAd(AdType::RewardedVideo, "DefaultRewardedVideo"));
        // Lifts all three rules whichever row ran, so the next ask passing shows that the row's
        // rule alone was blocking.
        state->TutorialComplete = true;
        state->AdsDisabled = false;
        boosts.genieActive = false;
        boosts.BoostRemoved.Invoke(BoostId("Genie"));
        EXPECT_TRUE(Request(at + 1000));
        at += 5000;
    }
}

TEST_F(MediationAdProviderTest, GenieEndedByAPrestigeResetStopsBlocking) {
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));
    boosts.genieActive = true;
    boosts.BoostApplyed.Invoke(BoostId("Genie"), Start + 90'000);
    EXPECT_FALSE(Request(Start + 35'000));

    boosts.genieActive = false;  // the reset dropped the grant; its time ran out without a removal
    // The boost was announced until Start + 90000 and no removal was raised, yet the ask passes:
    // the live genie flag decides, not the announced end.
    EXPECT_TRUE(Request(Start + 40'000));
}

TEST_F(MediationAdProviderTest, ReadsTheLiveStateOnceFollowed) {
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));
    auto live = std::make_shared<PlayerState>();
    live->TutorialComplete = true;
    // Captures the pointer by reference, so replacing live further down swaps the state the
    // provider reads without following it again.
    ads.FollowState([&live]() -> const PlayerState& { return *live; });
    state->AdsDisabled = true;  // the start-up state no longer counts
    EXPECT_TRUE(Request(Start + 35'000));

    live->AdsDisabled = true;
    EXPECT_FALSE(Request(Start + 40'000));
    live = std::make_shared<PlayerState>();  // a prestige reset: tutorial not complete in this one
    EXPECT_FALSE(Request(Start + 45'000));
}

TEST_F(MediationAdProviderTest, RewardIsDeliveredOnceWhenTheWatchedVideoCloses) {
    LogCapture logs;
    std::vector<bool> calls;
    ads.Show(AdType::RewardedVideo, "shopVideo", [&](bool ok) { calls.push_back(ok); });
    ASSERT_EQ(network->ShowingRewarded(), "shopVideo");

    // Raised directly rather than through DeliverEvents, so the test can look between the reward
    // and the close, and can close twice.
    network->RewardedVideoRewarded.Invoke("shopVideo");
    EXPECT_TRUE(calls.empty());  // not before the close
    network->RewardedVideoClosed.Invoke();
    network->RewardedVideoClosed.Invoke();
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(logs.Contains("Mediation callback for shopVideo"));
}

TEST_F(MediationAdProviderTest, VideoClosedEarlyDeliversNothingAndALaterShowReplacesIt) {
    int first = 0;
    int second = 0;
    ads.Show(AdType::RewardedVideo, "shopVideo", [&](bool) { ++first; });
    // False closes the video without a reward; its callback isn't called at all, not even with
    // false.
    network->FinishRewarded(false);
    network->DeliverEvents();
    EXPECT_EQ(first, 0);

    ads.Show(AdType::RewardedVideo, "shopVideo", [&](bool) { ++second; });
    network->FinishRewarded(true);
    network->DeliverEvents();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MediationAdProviderTest, NetworkFailuresAndStrayRewardsAreLogged) {
    LogCapture logs;
    bool called = false;
    ads.Show(AdType::RewardedVideo, "shopVideo", [&](bool) { called = true; });
    network->RewardedVideoShowFailed.Invoke("no fill");
    // This reward names a placement that was not shown, so it is logged and the close that follows
    // delivers nothing to shopVideo.
    network->RewardedVideoRewarded.Invoke("other");
    network->RewardedVideoClosed.Invoke();

    EXPECT_FALSE(called);
    EXPECT_TRUE(logs.Contains("Mediation error: no fill"));
    EXPECT_TRUE(logs.Contains("No callback for other"));
}

TEST_F(MediationAdProviderTest, ClosedRewardedVideoRestartsTheInterstitialCooldown) {
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));
    time.Set(Start + 32'000);
    ads.Show(AdType::RewardedVideo, "DefaultRewardedVideo", nullptr);
    network->FinishRewarded(true);
    network->DeliverEvents();

    LogCapture logs;
    EXPECT_FALSE(Request(Start + 35'000));
    // Without the restart this ask would pass, as one already did at 30 s; the video closed at 32
    // s, so 30 - 3 = 27 s are left.
    EXPECT_TRUE(logs.Contains("Ads on cooldown still 27s"));
}

TEST_F(MediationAdProviderTest, InterstitialShowCompletesAtOnceAndFollowsAvailability) {
    EXPECT_TRUE(ads.IsInterstitialAvailable().Value());
    EXPECT_TRUE(ads.IsRewardedAvailable().Value());
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));

    bool completed = false;
    ads.Show(AdType::Interstitial, "Default", [&](bool ok) { completed = ok; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(network->ShowingInterstitial(), "Default");
    // Added after the show but before its events are delivered, so both changes are seen:
    // unavailable on opening, then available again.
    ads.IsInterstitialAvailable().Changed().Add(
        [&](const bool& available) { calls.push_back(available ? "loaded" : "opened"); });
    network->DeliverEvents();
    EXPECT_EQ(calls, (CallLog{"opened", "loaded"}));  // the next one is asked for at once
}

TEST_F(MediationAdProviderTest, ShownAdsAreReportedToAnalytics) {
    std::vector<std::string> sent;
    AllStats::SetAttributionSdk(std::make_unique<RecordingAttribution>(sent));
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));

    ads.Show(AdType::Interstitial, "Default", nullptr);
    ads.Show(AdType::Interstitial, "Default", nullptr);  // on cooldown: not shown
    network->CloseInterstitial();                        // one ad shows at a time
    ads.Show(AdType::RewardedVideo, "DefaultRewardedVideo", nullptr);
    // Three shows give two events: Show applies the cooldown itself, and a refused interstitial
    // reports nothing.
    EXPECT_EQ(sent, (std::vector<std::string>{"AdvStartInterstitial", "AdvStartRewarded"}));
}

TEST_F(MediationAdProviderTest, CheckVetoesAPlacement) {
    ASSERT_TRUE(RequestEvery5s(Start + 5000, Start + 30'000));
    // True from the check lets the placement through; false refuses it even when the cooldown is
    // over.
    ads.CheckInterstitial([](const std::string& placement) { return placement != "speedupForClick"; });
    time.Set(Start + 31'000);
    EXPECT_FALSE(ads.CanShowAd(AdType::Interstitial, "speedupForClick"));
    EXPECT_TRUE(ads.CanShowAd(AdType::Interstitial, "Default"));
}

TEST_F(MediationAdProviderTest, UnknownAdTypeIsAnError) {
    try {
        ads.CanShowAd(static_cast<AdType>(7), "Default");
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unknown ad type 7 (parameter 'adType')");
    }
}

// Needs its own provider, as the fixture's is built with the last argument false.
TEST(MediationAdProviderStart, DevelopmentBuildChecksTheNetworkAndNeverLogsTheKey) {
    Scheduler::Reset();
    ManualTimeUtils time{Start};
    auto network = std::make_shared<LocalAdNetwork>();
    MediationAdProvider ads{network, AppKey, true};
    // Opened before Init, so the key would be caught if the start-up wrote it.
    LogCapture logs;

    ads.Init(time, 30, std::make_shared<PlayerState>());
    network->DeliverEvents();
    ads.Show(AdType::RewardedVideo, "Default", nullptr);

    EXPECT_TRUE(network->Started());
    EXPECT_TRUE(logs.Contains("[Ads] integration check"));
    EXPECT_TRUE(logs.Contains("[Ads] rewarded video on show for Default"));  // adapter debug output
    EXPECT_FALSE(logs.Contains(AppKey));
    Scheduler::Reset();
}

}  // namespace
}  // namespace hb
