/*
 * Checks the screen manager with recording screens and empty models. Models are found by exact
 * type, Init binds them to the screens, and Show and Close pick a screen by its model type. Show's
 * flag separates a full screen (false), which replaces the current one, from a dialog (true),
 * which opens over it and is not tracked as current.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "ui/GuiScene.h"

namespace hb {
namespace {

using ::testing::ElementsAre;
using testing::GuiScene;

// The models are empty because the manager looks only at their types; the derived one exists to
// show that inheritance does not count.
struct MainModel : IViewModel {};
struct ShopModel : IViewModel {};
struct DerivedShopModel : ShopModel {};
struct BuildModel : IViewModel {};
struct TutorModel : IViewModel {};

TEST(SimpleGuiManager, GetFindsTheFirstModelOfExactlyThatType) {
    GuiScene ui;
    EXPECT_EQ(ui.gui.Get<ShopModel>(), nullptr);
    ui.gui.AddModel(std::make_unique<DerivedShopModel>());
    EXPECT_EQ(ui.gui.Get<ShopModel>(), nullptr) << "a derived model does not serve its base type";
    ShopModel& first = ui.gui.AddModel(std::make_unique<ShopModel>());
    // A second model of the same type is accepted, but Get keeps returning the first.
    ui.gui.AddModel(std::make_unique<ShopModel>());
    EXPECT_EQ(ui.gui.Get<ShopModel>(), &first);
}

TEST(SimpleGuiManager, InitBindsEveryScreenInListOrderToItsModel) {
    GuiScene ui;
    auto& shop = ui.AddScreen<ShopModel>("shop");
    auto& main = ui.AddScreen<MainModel>("main");
    auto& build = ui.AddDialog<BuildModel>("build");
    // Models are added in the opposite order to their screens, so the log shows that Init follows
    // the list of screens.
    MainModel& mainModel = ui.gui.AddModel(std::make_unique<MainModel>());
    ShopModel& shopModel = ui.gui.AddModel(std::make_unique<ShopModel>());
    ui.gui.Init();
    EXPECT_THAT(ui.log, ElementsAre("shop:init", "main:init", "build:init"));
    EXPECT_EQ(shop.model, &shopModel);
    EXPECT_EQ(main.model, &mainModel);
    EXPECT_EQ(build.model, nullptr) << "an unregistered model reaches OnInit as none";
}

// Showing the current screen again is a full cycle, so handlers of Hidden and Shown both run, and
// the screen ends up active and current.
TEST(SimpleGuiManager, ShowingTheCurrentFullScreenAgainHidesAndShowsIt) {
    GuiScene ui;
    auto& main = ui.AddScreen<MainModel>("main");
    ui.gui.Show<MainModel>(false);
    ui.gui.Show<MainModel>(false);
    EXPECT_THAT(ui.log, ElementsAre("main:shown", "main:hidden", "main:shown"));
    EXPECT_TRUE(main.Object().ActiveSelf());
    EXPECT_EQ(ui.gui.Current(), &main);
}

TEST(SimpleGuiManager, FullScreensReplaceEachOtherAndLeaveDialogsOpen) {
    GuiScene ui;
    auto& main = ui.AddScreen<MainModel>("main");
    auto& shop = ui.AddScreen<ShopModel>("shop");
    auto& tutor = ui.AddScreen<TutorModel>("tutor");
    auto& build = ui.AddDialog<BuildModel>("build");
    ui.gui.Show<MainModel>(false);
    // This one was added as an ordinary screen and is opened as a dialog: the flag decides, not
    // the class of the screen.
    ui.gui.Show<TutorModel>(true);
    ui.gui.Show<BuildModel>(true);
    EXPECT_EQ(ui.gui.Current(), &main) << "a dialog is not tracked";

    ui.gui.Show<ShopModel>(false);
    EXPECT_EQ(ui.gui.Current(), &shop);
    EXPECT_FALSE(main.Object().ActiveSelf());
    EXPECT_TRUE(tutor.Object().ActiveSelf() && build.Object().ActiveSelf());

    ui.gui.Close<BuildModel>();
    EXPECT_FALSE(ui.gui.IsShown<BuildModel>());
    EXPECT_TRUE(ui.gui.IsShown<TutorModel>()) << "closing one dialog leaves the other";
    EXPECT_EQ(ui.gui.Current(), &shop);
}

TEST(SimpleGuiManager, ScreenShownIsRaisedForDialogsAndFullScreens) {
    GuiScene ui;
    ui.AddScreen<MainModel>("main");
    ui.AddDialog<BuildModel>("build");
    std::vector<std::type_index> shown;
    // Listeners receive the type of the model, not that of the screen class.
    ui.gui.ScreenShown.Add([&shown](std::type_index type) { shown.push_back(type); });
    ui.gui.Show<MainModel>(false);
    ui.gui.Show<BuildModel>(true);
    EXPECT_THAT(shown, ElementsAre(std::type_index(typeid(MainModel)), std::type_index(typeid(BuildModel))));
}

TEST(SimpleGuiManager, ATypeWithoutAScreenIsReportedOnceAndShowsNothing) {
    GuiScene ui;
    auto& main = ui.AddScreen<MainModel>("main");
    ui.gui.Show<MainModel>(false);
    int shown = 0;
    ui.gui.ScreenShown.Add([&shown](std::type_index) { ++shown; });
    // Capturing starts after the valid Show. Two shows and a close of the same unknown type then
    // give one message in all, and the current screen is left as it was.
    LogCapture log;
    ui.gui.Show<ShopModel>(false);
    ui.gui.Show<ShopModel>(true);
    ui.gui.Close<ShopModel>();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(log.Count("No screen shows hb::(anonymous namespace)::ShopModel"), 1);
    EXPECT_EQ(ui.gui.Current(), &main);
    EXPECT_TRUE(main.Object().ActiveSelf());
}

TEST(SimpleGuiManager, FrontsTheFlowersEffect) {
    GuiScene ui;
    // With no effect set the call must be harmless, and the log confirms that it is not replayed
    // once one is set.
    ui.gui.ShowFlowers();  // none set: nothing happens
    ui.AddFlowers();
    ui.gui.ShowFlowers();
    ui.gui.HideFlowers();
    EXPECT_THAT(ui.log, ElementsAre("flowers:cover", "flowers:uncover"));
}

}  // namespace
}  // namespace hb
