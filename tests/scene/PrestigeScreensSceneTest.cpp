/*
 * Walks through the prestige reset as a player does: information dialog, reborn dialog, flower
 * cover, results screen and back to the main screen. The changes happen under the cover, so the
 * tests wait for it before they read the wallet, the reset counter or the current screen. Counts
 * of the cover and uncover events show how often a transition really ran, which is how a doubled
 * tap is told from a single one.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/data/CurrencyType.h"
#include "core/text/Formatter.h"
#include "scene/GameSceneFixture.h"
#include "scene/PrestigeScreensBuilder.h"
#include "ui/FlowersTransition.h"
#include "ui/PrestigeInfoModel.h"
#include "ui/RebornResultsModel.h"
#include "ui/RebornScreenModel.h"
#include "views/UiKit.h"

namespace hb {
namespace {

using engine::SceneObject;

// The prestige information and reborn dialogs and the results screen, in the game scene.
class PrestigeScreensSceneTest : public testing::GameSceneFixture {
protected:
    // The screens are put into the scene before Start, so they are there when the start-up runs.
    PrestigeScreensSceneTest() {
        PrestigeScreensBuilder::Build(context);
        Start();
    }

    double Flowers() const {
        return Logic().CurrencyModule().Currencies().at(CurrencyType::Prestige).Value();
    }
    /// A part of one of the screens.
    SceneObject& Part(const char* screen, const char* name) const {
        return *Find(screen).FindDescendant(name);
    }
    // There is no wait between the taps, so the second comes before the transition begun by the
    // first has had its time.
    void DoubleTap(const SceneObject& object) {
        Tap(object);
        Tap(object);
    }
    void WaitForShow() { Frames(UiKit::kDialogShowSec + 0.1); }
    /// The flowers' cover, the change under it and a dialog's hide motion.
    void WaitForCover() { Frames(FlowersTransition::CoverMs / 1000 + UiKit::kDialogHideSec + 0.1); }
};

TEST_F(PrestigeScreensSceneTest, AResetThroughTheDialogAndTheResultsPaysTheFlowersOnceEvenWithDoubleTaps) {
    BuildPlaces(6);
    // Read before the reset, which replaces the progress the amount is worked out from.
    const double earn = gui.Get<RebornScreenModel>()->EarnAmount();
    // With nothing to earn, the checks of the wallet below would hold even if nothing were paid.
    ASSERT_GT(earn, 0);
    const std::string shown = Formatter::FormatPrice(earn, 5);
    mainScreen.model->RebornClick();
    WaitForShow();
    EXPECT_TRUE(Part("RebornDialog", "Avaliable").ActiveSelf());
    EXPECT_FALSE(Part("RebornDialog", "Unavaliable").ActiveSelf());
    EXPECT_TRUE(headless->renderer.ShowsText(shown));
    // The bonus is flowers times factor: at a factor of 0.025, four flowers would make 0.1, or
    // 10%.
    EXPECT_TRUE(headless->renderer.ShowsText(
        Formatter::FormatBonusPercents(earn * Logic().Balance().Common.PresigeFactor)));

    DoubleTap(Part("RebornDialog", "ResetLabelGetNowButton"));
    // Checked before any waiting: the second tap must not have begun a cover of its own.
    EXPECT_EQ(Count("flowers:cover"), 1);
    WaitForCover();
    // The player starts without flowers, so a reset paid twice would show as twice the amount.
    EXPECT_EQ(Flowers(), earn);
    EXPECT_EQ(Logic().State()->RebornCounter, 1);
    EXPECT_FALSE(gui.IsShown<RebornScreenModel>());
    ASSERT_EQ(gui.Current()->ViewModelType(), typeid(RebornResultsModel));
    EXPECT_FALSE(mainScreen.Object().ActiveSelf());
    EXPECT_TRUE(headless->renderer.ShowsText(shown)) << "the results show what was paid";

    BuildPlaces(6);  // the requirement met again: still the way back resets nothing
    DoubleTap(Part("RebornResults", "RebornResultsButtonButton"));
    // The count runs over the whole test: one cover for the reset, one for the way back.
    EXPECT_EQ(Count("flowers:cover"), 2);
    WaitForCover();
    EXPECT_EQ(gui.Current()->ViewModelType(), typeid(MainScreenModel));
    EXPECT_TRUE(mainScreen.Object().ActiveSelf());
    EXPECT_FALSE(Find("RebornResults").ActiveSelf());
    EXPECT_EQ(Count("flowers:uncover"), 3) << "once at start-up and once after each cover";
    EXPECT_EQ(Logic().State()->RebornCounter, 1) << "the way back runs no second reset";
    EXPECT_EQ(Flowers(), earn);
}

TEST_F(PrestigeScreensSceneTest, TheInformationLeadsToTheRebornDialogShowingWhatTheResetNeeds) {
    mainScreen.model->PrestigeInfo();
    WaitForShow();
    // Guards the text below, which is written out for this factor: 0.025 is 2.5%. A changed
    // balance then fails here with a clear cause.
    ASSERT_EQ(Logic().Balance().Common.PresigeFactor, 0.025);
    EXPECT_TRUE(headless->renderer.ShowsText("+2.5%")) << "the bonus per flower";
    EXPECT_TRUE(headless->renderer.ShowsText("+0%")) << "no flowers held yet";

    Tap(Part("PrestigeInfoDialog", "ResetHeaderButton"));
    WaitForShow();
    EXPECT_FALSE(gui.IsShown<PrestigeInfoModel>());
    ASSERT_TRUE(gui.IsShown<RebornScreenModel>());
    // No places were built in this test, so the dialog has to show the side that names the
    // requirement.
    EXPECT_TRUE(Part("RebornDialog", "Unavaliable").ActiveSelf());
    EXPECT_FALSE(Part("RebornDialog", "Avaliable").ActiveSelf());
    EXPECT_TRUE(headless->renderer.ShowsText("Build the Lily Pond to start again."));

    TapAt({540, 120});  // below the card: a tap outside it closes it
    Frames(UiKit::kDialogHideSec + 0.1);
    EXPECT_FALSE(gui.IsShown<RebornScreenModel>());
    // Closing the dialog by a tap beside it must not set off the reset's transition.
    EXPECT_EQ(Count("flowers:cover"), 0);
}

}  // namespace
}  // namespace hb
