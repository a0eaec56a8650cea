/*
 * Checks the numbers of the prestige dialog against a fake wallet and fake boosts, and its way on
 * to the reborn dialog through a real screen manager with recording dialogs.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/logic/FakeBoostsModule.h"
#include "services/tutorial/TutorialFakes.h"
#include "ui/GuiScene.h"
#include "ui/PrestigeInfoModel.h"
#include "ui/RebornScreenModel.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

// The model is created before the flowers and the boost are set and still counts both: (0.02 +
// 0.01) * 50 = 1.5.
TEST(PrestigeInfoModel, TheBonusPerFlowerAndInAllIncludeThePrestigeBoosts) {
    CommonBalanceData common;
    common.PresigeFactor = 0.02;
    FakeCurrencyModule currency;
    FakeBoostsModule boosts;
    testing::GuiScene ui;
    PrestigeInfoModel model(common, currency, boosts, ui.gui);
    currency.Receive("Prestige", 50);
    EXPECT_DOUBLE_EQ(model.BonusPerOne(), 0.02);
    EXPECT_DOUBLE_EQ(model.CurrentIncomeMul(), 1.0);
    boosts.prestigeMul = 0.01;
    EXPECT_DOUBLE_EQ(model.BonusPerOne(), 0.03);
    EXPECT_DOUBLE_EQ(model.CurrentIncomeMul(), 1.5);
}

// The dialog closes itself before the next one opens, so the two never overlap; the log order
// proves it.
TEST(PrestigeInfoModel, GetMoreLeadsToTheRebornDialog) {
    CommonBalanceData common;
    FakeCurrencyModule currency;
    FakeBoostsModule boosts;
    testing::GuiScene ui;
    ui.AddDialog<PrestigeInfoModel>("info");
    ui.AddDialog<RebornScreenModel>("reborn");
    PrestigeInfoModel model(common, currency, boosts, ui.gui);
    ui.gui.Show<PrestigeInfoModel>(true);
    model.GetMore();
    EXPECT_THAT(ui.log, ElementsAre("info:shown", "info:hidden", "reborn:shown"));
}

}  // namespace
}  // namespace hb
