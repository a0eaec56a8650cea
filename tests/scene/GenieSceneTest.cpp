/*
 * Drives the genie's button and dialog inside a whole game scene, from the timed rolls for an
 * offer through the rewarded video to the boost and its end. The tests jump a manual clock over
 * long waits and run frames for what has to be seen on screen. The order matters: an offer needs
 * three places built and a video ready, so tests build, then roll, then summon. Results are read
 * from several sides: the genie view, the rendered texts, the ad network and the live player
 * state.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "scene/GameSceneFixture.h"
#include "scene/GenieBuilder.h"
#include "ui/GenieDialogModel.h"
#include "views/UiKit.h"
#include "views/screens/GenieInfoScreen.h"

namespace hb {
namespace {

using engine::Image;
using engine::SceneObject;

// The genie button on the main screen stand-in and the genie dialog, in the game scene.
class GenieSceneTest : public testing::GameSceneFixture {
protected:
    // The view is built in the initializer list because the reference member has to be bound
    // there; the base fixture and its context already exist by then. The button gets its parent
    // and the main screen its genie before Start runs.
    GenieSceneTest() : genie(GenieBuilder::Build(context)) {
        genie.Object().SetParent(&mainScreen.Object());
        mainScreen.genie = &genie;
        Start();
    }

    /// Rolls as the schedule does, one period at a time; true once an offer shows.
    bool RollUntilOffered(int periods) {
        // The offer is checked before each step, so one already showing returns true without
        // moving the clock, and the loop stops at the first roll that succeeds. The bound is
        // needed because a roll is only a chance.
        for (int i = 0; i < periods && !genie.Offering(); ++i) {
            // The clock moves first, so that the frame after it finds a full roll period gone.
            clock->Advance(GenieView::BetweenRollDelayMs);
            Frame();
        }
        return genie.Offering();
    }
    /// A part of the genie button view.
    SceneObject& Part(const char* name) const { return *genie.Object().FindDescendant(name); }
    // Returns void because a fatal gtest assertion can only be used in a function without a return
    // value.
    void OpenDialog() {
        Tap(Part("Face"));
        // The extra 0.1 s runs past the end of the show motion, so later taps meet a dialog at
        // rest.
        Frames(UiKit::kDialogShowSec + 0.1);
        ASSERT_TRUE(gui.IsShown<GenieDialogModel>());
    }
    GenieInfoScreen& Dialog() const { return *Find("GenieDialog").GetComponent<GenieInfoScreen>(); }
    float CountdownFill() const { return Part("Countdown").GetComponent<Image>()->FillAmount(); }
    float ShineAlpha() const { return Part("Shine").GetComponent<Image>()->GetColor().a; }
    /// Summons the genie from its dialog and watches the video to its end.
    void SummonAndWatch() {
        OpenDialog();
        Tap(Find("SummonButton"));
        // Comparing with an optional makes "no video showing" an ordinary mismatch, with no empty
        // value to dereference.
        ASSERT_EQ(adNetwork->ShowingRewarded(), std::optional<std::string>("genie"));
        adNetwork->FinishRewarded(true);
        Frames(0.5);
    }

    GenieView& genie;
};

TEST_F(GenieSceneTest, TheChanceStaysZeroForAQuarterOfTheClockThenGrowsToItsCeiling) {
    // The clock is 180 s long. Its first quarter, 45 s, gives nothing; from there the chance
    // climbs by 0.3 every 45 s, so 90 s gives 0.3 and 135 s gives 0.6. At 180 s it reaches 0.9 and
    // stays there, as the 600 s case shows.
    const struct {
        double sinceOfferMs;
        double chance;
    } cases[] = {{0, 0}, {45'000, 0}, {90'000, 0.3}, {135'000, 0.6}, {180'000, 0.9}, {600'000, 0.9}};
    const double start = clock->Now();
    genie.GenieChance();  // the first read starts the clock
    for (const auto& c : cases) {
        // Each case is set from the same start and not added to the one before, so a row can be
        // changed without shifting the rest.
        clock->Set(start + c.sinceOfferMs);
        EXPECT_NEAR(genie.GenieChance(), c.chance, 1e-9) << c.sinceOfferMs << " ms after the offer";
    }
}

TEST_F(GenieSceneTest, AnOfferNeedsTheOpenedAcceleratorShowsItsCountdownAndLapses) {
    EXPECT_FALSE(RollUntilOffered(20)) << "no offer before the third place is built";

    BuildPlaces(3);
    // Taken right after the third place is built, to measure the wait from the opening and leave
    // out the twenty periods already rolled.
    const double opened = clock->Now();
    ASSERT_TRUE(RollUntilOffered(40));
    EXPECT_GE(clock->Now() - opened, GenieView::HugeTimeWithoutGenieMs / 4)
        << "the first rolls have no chance";
    // The call in its two lines.
    EXPECT_TRUE(headless->renderer.ShowsText("The genie is") && headless->renderer.ShowsText("here!"));
    EXPECT_GT(CountdownFill(), 0.99f);

    Frames(GenieView::OfferSec / 2);
    // The tolerance leaves room for time passing in whole frames.
    EXPECT_NEAR(CountdownFill(), 0.5f, 0.05f);
    EXPECT_NE(Part("GenieArt").LocalScale().x, 1) << "the offered genie pulsates";
    EXPECT_TRUE(genie.Offering());

    // Both halves together run 0.2 s past the offer's length, which puts the check clearly after
    // the lapse.
    Frames(GenieView::OfferSec / 2 + 0.2);
    EXPECT_FALSE(genie.Offering()) << "the offer lapses untapped";
    // Exactly 1: the end of the offer has to put the scale back, wherever in the pulse it stopped.
    EXPECT_EQ(Part("GenieArt").LocalScale().x, 1);
    EXPECT_FALSE(headless->renderer.ShowsText("The genie is"));
}

TEST_F(GenieSceneTest, AWatchedVideoRunsTheBoostWithTheActiveView) {
    BuildPlaces(3);
    ASSERT_TRUE(RollUntilOffered(40));
    SummonAndWatch();

    EXPECT_TRUE(Logic().BoostsModule().GenieActive());
    EXPECT_FALSE(gui.IsShown<GenieDialogModel>());
    EXPECT_TRUE(genie.ShowsActive());
    EXPECT_FALSE(genie.Offering()) << "the boost ends the offer";
    // A little of the 300 seconds has run off in the frames after the video, and the part second
    // is dropped: 299.5 s left reads 00:04:59.
    EXPECT_TRUE(headless->renderer.ShowsText("00:04:59"));
    EXPECT_TRUE(headless->renderer.ShowsText("Triple income!"));
    EXPECT_FLOAT_EQ(ShineAlpha(), 1);

    clock->Advance(300'000);  // the genie's five minutes
    Frames(0.5);
    EXPECT_FALSE(Logic().BoostsModule().GenieActive());
    EXPECT_FALSE(genie.ShowsActive());
    EXPECT_FLOAT_EQ(ShineAlpha(), 0);
}

TEST_F(GenieSceneTest, WithNoVideoReadyTheDialogStopsWithItsMessage) {
    BuildPlaces(3);
    // The third place is already built, so the missing video is the one thing that can hold the
    // offer back.
    adNetwork->SetFill(false);
    Frame();
    EXPECT_FALSE(RollUntilOffered(40)) << "no offer without a video";

    OpenDialog();  // the button opens the dialog in every state
    EXPECT_EQ(Dialog().Notice(), "No video is ready yet. Try again in a moment.");
    Tap(Find("SummonButton"));
    Frames(0.5);
    EXPECT_TRUE(gui.IsShown<GenieDialogModel>());
    EXPECT_FALSE(adNetwork->ShowingRewarded());
    EXPECT_FALSE(Logic().State()->PruchasedItems.contains("genie"));

    adNetwork->SetFill(true);
    Frame();
    EXPECT_EQ(Dialog().Notice(), "") << "a video came in while the dialog was open";
    // The same dialog that refused a moment ago now starts the video, so the refusal must leave
    // nothing blocked.
    Tap(Find("SummonButton"));
    EXPECT_TRUE(adNetwork->ShowingRewarded());
}

TEST_F(GenieSceneTest, AfterAResetTheGenieReadsAndWritesTheLiveState) {
    // The genie needs three places only; six are what the prestige screens' tests build to meet
    // the reset's requirement.
    BuildPlaces(6);
    ASSERT_TRUE(RollUntilOffered(40));
    SummonAndWatch();
    // Holding the shared pointer keeps the old state alive past the reset, so it can still be
    // compared at the end.
    const std::shared_ptr<PlayerState> startUp = Logic().State();
    const double firstPurchase = startUp->PruchasedItems.at("genie");

    Logic().Reborn();
    Frame();
    ASSERT_NE(Logic().State(), startUp);
    EXPECT_FALSE(genie.ShowsActive()) << "the reset ends the genie";
    EXPECT_FALSE(RollUntilOffered(20)) << "the new run has not built the third place";
    OpenDialog();
    EXPECT_EQ(Dialog().Notice(), "The genie is resting. Call him again later.");
    Tap(Find("CloseButton"));
    Frames(UiKit::kDialogHideSec + 0.1);
    EXPECT_FALSE(gui.IsShown<GenieDialogModel>());

    // The start-up state still holds the genie bought minutes ago; the new run does not.
    BuildPlaces(3);
    ASSERT_TRUE(RollUntilOffered(40));
    SummonAndWatch();
    EXPECT_TRUE(genie.ShowsActive());
    EXPECT_TRUE(Logic().State()->PruchasedItems.contains("genie"));
    // A genie still tied to the start-up state would have overwritten this entry with the second
    // purchase.
    EXPECT_EQ(startUp->PruchasedItems.at("genie"), firstPurchase);
}

}  // namespace
}  // namespace hb
