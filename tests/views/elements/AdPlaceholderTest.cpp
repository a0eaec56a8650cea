/*
 * Plays the placeholder ad over the game scene and checks its countdown, its buttons and the
 * result it reports. Wait moves the engine's time and Tap presses the ad's buttons. Focus changes
 * and the ad's outcome go into one list, so its order shows that the game loses focus when the ad
 * opens and has it back before the callback runs.
 */
#include <functional>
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

// The placeholder in the overlay of the game scene (no start-up needed).
class AdPlaceholderTest : public testing::GameSceneFixture {
protected:
    AdPlaceholderTest() : ad(AdPlaceholderBuilder::Build(context)) {
        scene.CreateObject("Focus").AddComponent<FocusLog>(focus);
        Frame();  // the focus log starts
    }
    void Wait(double seconds) { headless->Step(seconds); }
    // Looks at the screen object itself, while ad.Showing() asks the component; the first test
    // checks that both end together.
    bool Showing() const { return ad.Object().FindChild("Screen")->ActiveSelf(); }
    engine::SceneObject& Part(const char* part) const {
        return *ad.Object().FindChild(std::string("Screen/SafeArea/") + part);
    }
    // The callback's flag is true when the video was watched to its end. It writes to the same
    // list as the focus log, which lets the tests check their order.
    std::function<void(bool)> Record() {
        return [this](bool watched) { focus.push_back(watched ? "watched" : "closed early"); };
    }

    AdPlaceholder& ad;
    std::vector<std::string> focus;  // the focus changes the game hears, and the ad's end
};

TEST_F(AdPlaceholderTest, ARewardedVideoPaysOnlyOnceItsCountdownHasRunOut) {
    ad.ShowRewarded("freeDiamonds", Record());
    Frame();
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(Shows("Advertisement"));
    EXPECT_TRUE(Shows("Reward in 5 s"));
    EXPECT_FALSE(Part("CloseButton").ActiveSelf()) << "no way out but the skip yet";
    EXPECT_TRUE(Part("SkipButton").ActiveSelf());
    // Has no effect while the reward is still being counted down: the ad is still showing 4.8 s
    // later.
    ad.Close();
    Wait(4.8);
    // The label rounds up: with 0.2 s of the 5 left it still reads 1 s.
    EXPECT_TRUE(Shows("Reward in 1 s"));
    EXPECT_TRUE(ad.Showing());

    // Completes the 5 seconds, which swaps the skip button for the close button.
    Wait(0.2);
    EXPECT_TRUE(Shows("Reward earned!"));
    EXPECT_TRUE(Part("CloseButton").ActiveSelf());
    EXPECT_FALSE(Part("SkipButton").ActiveSelf());
    Tap(Part("CollectButton"));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(ad.Showing());
    EXPECT_THAT(focus, ElementsAre("no focus", "focus", "watched"))
        << "the game had lost its focus meanwhile";
}

TEST_F(AdPlaceholderTest, SkippedBeforeItsEndAVideoPaysNothingAndSaysSo) {
    ad.ShowRewarded("freeDiamonds", Record());
    Wait(2);
    Tap(Part("SkipButton"));
    EXPECT_THAT(focus, ElementsAre("no focus", "focus", "closed early"));
    EXPECT_FALSE(Showing());
    // The notice appears once the ad's screen is hidden and goes away by itself after
    // NoticeSeconds.
    EXPECT_TRUE(Shows("Closed early: no reward"));
    Wait(AdPlaceholder::NoticeSeconds);
    Frame();
    EXPECT_FALSE(Shows("Closed early: no reward"));
}

TEST_F(AdPlaceholderTest, AnInterstitialCountsDownThenClosesWithoutReward) {
    // An interstitial promises no reward, so its callback takes no result.
    ad.ShowInterstitial("Default", [this] { focus.push_back("closed"); });
    Frame();
    EXPECT_TRUE(Shows("Close in 3 s"));
    EXPECT_FALSE(Part("SkipButton").ActiveSelf());
    EXPECT_FALSE(Shows("Reward earned!"));
    Wait(AdPlaceholder::InterstitialSeconds);
    Tap(Part("CloseButton"));
    EXPECT_THAT(focus, ElementsAre("no focus", "focus", "closed"));
    EXPECT_FALSE(Shows("Closed early: no reward"));
}

TEST_F(AdPlaceholderTest, TakesTapsDuringTheTutorialAndGivesItsFilterBack) {
    InputReceiver::Reciever() = "buildPlace-1";  // a step that lets only its place be tapped
    ad.ShowInterstitial("Default", [this] { focus.push_back("closed"); });
    // The filter is emptied within the call, before a frame runs. Left in place, it would keep the
    // ad's own close button from being tapped; closing the ad restores it.
    EXPECT_TRUE(InputReceiver::Reciever().empty());
    Wait(AdPlaceholder::InterstitialSeconds);
    Tap(Part("CloseButton"));
    EXPECT_THAT(focus, ElementsAre("no focus", "focus", "closed"));
    EXPECT_EQ(InputReceiver::Reciever(), "buildPlace-1");
}

}  // namespace
}  // namespace hb
