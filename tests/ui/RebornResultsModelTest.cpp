#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/FlowersTransition.h"
#include "ui/MainScreenModel.h"
#include "ui/PrestigeScreens.h"
#include "ui/RebornResultsModel.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

class RebornResultsModelTest : public testing::PrestigeScreens {};

TEST_F(RebornResultsModelTest, ShowsWhatTheLatestResetPaid) {
    RebornResultsModel model(Logic(), ui->gui);
    EXPECT_EQ(model.Collected().Value(), "0");
    AllowReset();
    Logic().Reborn();
    EXPECT_EQ(model.Collected().Value(), "110");
}

// Got it only goes back: right after a reset without a reset requirement, a second reset would
// still be allowed and must not happen.
TEST_F(RebornResultsModelTest, GotItReturnsToTheMainScreenBehindTheFlowersWithoutAnotherReset) {
    ui->AddScreen<MainScreenModel>("main");
    ui->AddScreen<RebornResultsModel>("results");
    RebornResultsModel& model = ui->gui.AddModel(std::make_unique<RebornResultsModel>(Logic(), ui->gui));
    balance->Common.ResetRequirement.reset();
    AllowReset();
    Logic().Reborn();
    ui->gui.Show<RebornResultsModel>(false);
    ui->log.clear();

    model.GotIt();
    model.GotIt();
    AdvanceMs(FlowersTransition::CoverMs);
    EXPECT_THAT(ui->log, ElementsAre("flowers:cover", "results:hidden", "main:shown", "flowers:uncover"));
    EXPECT_EQ(Logic().State()->RebornCounter, 1);
}

}  // namespace
}  // namespace hb
