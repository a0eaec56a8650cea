#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene/AdPlaceholderBuilder.h"
#include "scene/GameSceneFixture.h"
#include "services/tutorial/InputReceiver.h"
#include "views/elements/AdPlaceholder.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

// Writes every focus change the game hears.
class FocusLog : public engine::Component {
public:
    explicit FocusLog(std::vector<std::string>& log) : _log(log) {}
    void OnApplicationFocus(bool hasFocus) override { _log.push_back(hasFocus ? "focus" : "no focus"); }

private:
    std::vector<std::string>& _log;
};

// The placeholder in the overlay of a game scene (no start-up needed).
struct AdScene {
    AdScene() { f.Frame(); }  // the focus log starts
    void Wait(double seconds) { f.headless->Step(seconds); }
    bool Active(const char* part) const {
        return f.scene.Find(std::string("Canvas/Overlay/AdPlaceholder/") + part)->ActiveInHierarchy();
    }
    engine::SceneObject& Part(const char* part) const {
        return *f.scene.Find(std::string("Canvas/Overlay/AdPlaceholder/Screen/SafeArea/") + part);
    }

    testing::GameSceneFixture f;
    AdPlaceholder& ad = AdPlaceholderBuilder::Build(f.context);
    std::vector<std::string> log;
    FocusLog& focus = f.scene.CreateObject("Focus").AddComponent<FocusLog>(log);
};

TEST(AdPlaceholder, ARewardedVideoPaysOnlyOnceItsCountdownHasRunOut) {
    AdScene s;
    s.ad.ShowRewarded("freeDiamonds",
                      [&](bool watched) { s.log.push_back(watched ? "watched" : "closed early"); });
    s.f.Frame();
    EXPECT_TRUE(s.Active("Screen"));
    EXPECT_TRUE(s.f.Shows("Advertisement"));
    EXPECT_TRUE(s.f.Shows("Reward in 5 s"));
    EXPECT_FALSE(s.Part("CloseButton").ActiveSelf()) << "no way out but the skip yet";
    EXPECT_TRUE(s.Part("SkipButton").ActiveSelf());
    s.ad.Close();
    s.Wait(4.9);
    EXPECT_TRUE(s.f.Shows("Reward in 1 s"));
    EXPECT_TRUE(s.ad.Showing());

    s.Wait(0.2);
    EXPECT_TRUE(s.f.Shows("Reward earned!"));
    EXPECT_TRUE(s.Part("CloseButton").ActiveSelf());
    EXPECT_FALSE(s.Part("SkipButton").ActiveSelf());
    s.f.Tap(s.Part("CollectButton"));
    EXPECT_FALSE(s.Active("Screen"));
    EXPECT_FALSE(s.ad.Showing());
    EXPECT_THAT(s.log, ElementsAre("no focus", "focus", "watched"))
        << "the game had lost its focus meanwhile";
}

TEST(AdPlaceholder, SkippedBeforeItsEndAVideoPaysNothingAndSaysSo) {
    AdScene s;
    s.ad.ShowRewarded("freeDiamonds",
                      [&](bool watched) { s.log.push_back(watched ? "watched" : "closed early"); });
    s.Wait(2);
    s.f.Tap(s.Part("SkipButton"));
    EXPECT_THAT(s.log, ElementsAre("no focus", "focus", "closed early"));
    EXPECT_FALSE(s.Active("Screen"));
    EXPECT_TRUE(s.f.Shows("Closed early: no reward"));
    s.Wait(AdPlaceholder::NoticeSeconds);
    s.f.Frame();
    EXPECT_FALSE(s.f.Shows("Closed early: no reward"));
}

TEST(AdPlaceholder, AnInterstitialCountsDownThenClosesWithoutReward) {
    AdScene s;
    s.ad.ShowInterstitial("Default", [&] { s.log.push_back("closed"); });
    s.f.Frame();
    EXPECT_TRUE(s.f.Shows("Close in 3 s"));
    EXPECT_FALSE(s.Part("SkipButton").ActiveSelf());
    EXPECT_FALSE(s.f.Shows("Reward earned!"));
    s.Wait(AdPlaceholder::InterstitialSeconds);
    s.f.Tap(s.Part("CloseButton"));
    EXPECT_THAT(s.log, ElementsAre("no focus", "focus", "closed"));
    EXPECT_FALSE(s.f.Shows("Closed early: no reward"));
}

TEST(AdPlaceholder, TakesTapsDuringTheTutorialAndGivesItsFilterBack) {
    AdScene s;
    InputReceiver::Reciever() = "buildPlace-1";  // a step that lets only its place be tapped
    s.ad.ShowInterstitial("Default", [&] { s.log.push_back("closed"); });
    s.Wait(AdPlaceholder::InterstitialSeconds);
    s.f.Tap(s.Part("CloseButton"));
    EXPECT_THAT(s.log, ElementsAre("no focus", "focus", "closed"));
    EXPECT_EQ(InputReceiver::Reciever(), "buildPlace-1");
}

}  // namespace
}  // namespace hb
