/*
 * Runs the reborn dialog's model over the real logic and a scene with the flowers effect.
 * Accepting starts a timed cover, and the reset and the change of screens happen when it
 * completes, so the tests move the clock to see either side of that moment.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/FlowersTransition.h"
#include "ui/PrestigeScreens.h"
#include "ui/RebornResultsModel.h"
#include "ui/RebornScreenModel.h"

namespace hb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RebornScreenModelTest : public testing::PrestigeScreens {
protected:
    void SetUp() override {
        PrestigeScreens::SetUp();
        ui->AddDialog<RebornScreenModel>("reborn");
        ui->AddScreen<RebornResultsModel>("results");
        model = &ui->gui.AddModel(std::make_unique<RebornScreenModel>(Logic(), ui->gui));
        // The dialog is already open when a test starts, and its ":init" and ":shown" lines are
        // dropped.
        ui->gui.Show<RebornScreenModel>(true);
        ui->log.clear();
    }

    RebornScreenModel* model = nullptr;
};

// With the factor of 0.02 from the fixture, 1e8 earned gives 110 flowers and 110 * 0.02 = 2.2.
TEST_F(RebornScreenModelTest, OffersThePrestigeOfTheSoftCurrencyEarned) {
    const struct {
        double earned;
        double amount;
    } cases[] = {{0, 0}, {1e8, 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earned);
        Logic().State()->Currency.TotalEarned["Soft"] = c.earned;
        EXPECT_EQ(model->EarnAmount(), c.amount);
        EXPECT_DOUBLE_EQ(model->EarnPercents(), c.amount * 0.02);
    }
}

// The requirement p1 is not built here, so not even the flowers may start.
TEST_F(RebornScreenModelTest, AcceptingWhileTheResetIsNotAllowedDoesNothing) {
    model->Reborn();
    AdvanceMs(FlowersTransition::CoverMs);
    EXPECT_THAT(ui->log, IsEmpty());
    EXPECT_TRUE(ui->gui.IsShown<RebornScreenModel>());
    EXPECT_EQ(Logic().State()->RebornCounter, 0);
}

TEST_F(RebornScreenModelTest, AcceptingResetsOnceBehindTheFlowersAndShowsTheResults) {
    AllowReset();
    model->Reborn();
    model->Reborn();  // a second tap while the flowers close
    // One millisecond before the cover is complete nothing has been reset.
    AdvanceMs(FlowersTransition::CoverMs - 1);
    EXPECT_THAT(ui->log, ElementsAre("flowers:cover"));
    EXPECT_EQ(Logic().State()->RebornCounter, 0);

    AdvanceMs(1);
    EXPECT_EQ(Logic().State()->RebornCounter, 1);
    EXPECT_EQ(Logic().LastPrestige().Value(), 110);
    EXPECT_THAT(ui->log, ElementsAre("flowers:cover", "reborn:hidden", "results:shown", "flowers:uncover"));
    // Another full cover time would let a reset queued by the second tap run; the counter stays at
    // 1.
    AdvanceMs(FlowersTransition::CoverMs);
    EXPECT_EQ(Logic().State()->RebornCounter, 1);
}

TEST_F(RebornScreenModelTest, DecliningClosesTheDialog) {
    model->Close();
    EXPECT_FALSE(ui->gui.IsShown<RebornScreenModel>());
}

}  // namespace
}  // namespace hb
