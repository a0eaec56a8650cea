/*
 * Checks the offer to double the income earned while the player was away. The fixture records an
 * income of 300, sets the clock one hour past the last time in the game and opens the dialog, so
 * each test starts with the offer on screen. Accepting plays a rewarded video and doubles only if
 * it was watched; declining just clears the record. Fakes count the applied and cleared calls.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/logic/FakeAdsService.h"
#include "services/tutorial/TutorialFakes.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/GuiScene.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

constexpr double kLeftAt = 1'800'000'000'000;

class DuplicateIncomeModelTest : public ::testing::Test {
protected:
    DuplicateIncomeModelTest() {
        // Set before the dialog is shown, because the time away is worked out at the opening.
        state.LastIngameTime = kLeftAt;
        generators.Record(300);
        ui.gui.Init();
        ui.gui.Show<DuplicateIncomeModel>(true);
        ui.log.clear();
    }

    PlayerState state;  // the services outlive the scene, whose manager owns the model
    FakeGeneratorsModule generators;
    FakeAdsService ads;
    // 3,600,000 milliseconds are one hour, the time away that the first test expects.
    ManualTimeUtils time{kLeftAt + 3'600'000};
    testing::GuiScene ui;
    testing::RecordingDialog<DuplicateIncomeModel>& dialog = ui.AddDialog<DuplicateIncomeModel>("dialog");
    DuplicateIncomeModel& model = ui.gui.AddModel(std::make_unique<DuplicateIncomeModel>(
        generators, ads, ui.gui, [this]() -> PlayerState& { return state; }, time));
};

TEST_F(DuplicateIncomeModelTest, OffersTheRecordedIncomeAndHowLongThePlayerWasAway) {
    EXPECT_EQ(model.IncomeAmount().Value(), 300);
    EXPECT_EQ(model.AwayMs().Value(), 3'600'000);
    time.Advance(60'000);
    // The time away stays fixed while the dialog is open. Only showing it again takes the extra
    // minute in: 3,600,000 + 60,000 = 3,660,000.
    EXPECT_EQ(model.AwayMs().Value(), 3'600'000) << "as of the opening";
    ui.gui.Show<DuplicateIncomeModel>(true);
    EXPECT_EQ(model.AwayMs().Value(), 3'660'000);
    generators.Record(450);
    // Unlike the time away, the income follows each new record without reopening the dialog.
    EXPECT_EQ(model.IncomeAmount().Value(), 450);
}

TEST_F(DuplicateIncomeModelTest, ListsThePlacesThatEarnedLargestFirst) {
    // Given in place order with a zero in the middle: the zero must be dropped and 290 must move
    // ahead of 10.
    generators.byPlace = {{PlaceId("place1"), 10}, {PlaceId("place2"), 0}, {PlaceId("place3"), 290}};
    EXPECT_THAT(model.PlaceIncomes(),
                ElementsAre(std::pair(PlaceId("place3"), 290.0), std::pair(PlaceId("place1"), 10.0)));
}

TEST_F(DuplicateIncomeModelTest, AWatchedVideoDoublesOnceThenClosesAndClears) {
    model.Recieve();
    EXPECT_THAT(ads.shown,
                ElementsAre(std::pair(AdType::RewardedVideo, std::string("DefaultRewardedVideo"))));
    // The fake answers the video within the call, so the result can be checked straight away.
    EXPECT_EQ(generators.applied, 1);
    EXPECT_EQ(generators.cleared, 1);
    // Clearing the record also brings the displayed amount back to zero.
    EXPECT_EQ(model.IncomeAmount().Value(), 0);
    EXPECT_FALSE(ui.gui.IsShown<DuplicateIncomeModel>());
}

TEST_F(DuplicateIncomeModelTest, ASkippedVideoLeavesTheOfferOpenToAcceptAgainOrDecline) {
    int failed = 0;
    model.VideoFailed.Add([&failed] { ++failed; });
    // The video is still shown but counts as not watched to the end, which must neither apply nor
    // clear anything.
    ads.watched = false;
    model.Recieve();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(generators.applied, 0);
    EXPECT_EQ(generators.cleared, 0);
    // The recorded 300 has to survive the failure, or a second attempt would have nothing to
    // double.
    EXPECT_EQ(model.IncomeAmount().Value(), 300);
    EXPECT_TRUE(ui.gui.IsShown<DuplicateIncomeModel>());

    ads.watched = true;
    model.Recieve();
    EXPECT_EQ(generators.applied, 1) << "accepting again still doubles";
}

TEST_F(DuplicateIncomeModelTest, DecliningKeepsTheSingleIncome) {
    model.Close();
    EXPECT_EQ(generators.applied, 0);
    // Declining clears the record without applying it, so the same income is not offered again.
    EXPECT_EQ(generators.cleared, 1);
    EXPECT_FALSE(ui.gui.IsShown<DuplicateIncomeModel>());
}

TEST_F(DuplicateIncomeModelTest, CanApplyOnlyWithAVideoReady) {
    EXPECT_TRUE(model.CanApply());
    ads.allowed = false;
    EXPECT_FALSE(model.CanApply());
}

}  // namespace
}  // namespace hb
