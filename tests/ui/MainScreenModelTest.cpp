/*
 * Checks the main screen's model by changing fake services and the player state under it, then
 * reading its answers and the shared screen log. The fixture registers recording screens and two
 * models with a real screen manager, so a call such as RebornClick ends as a line like
 * "reborn:shown". Services reach the model in two ways: some values are read at the moment of the
 * call, such as the player state, while others arrive through events the fakes raise. Time comes
 * from a manual clock, so an absence is made by moving that clock past the last check time.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/logic/FakeAdsService.h"
#include "services/logic/FakeBoostsModule.h"
#include "services/logic/FakeRewardsModule.h"
#include "services/shop/ShopFakes.h"
#include "services/shop/ShopModule.h"
#include "services/tutorial/TutorialExecutor.h"
#include "services/tutorial/TutorialFakes.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/GenieDialogModel.h"
#include "ui/GuiScene.h"
#include "ui/MainScreenModel.h"
#include "ui/PrestigeInfoModel.h"
#include "ui/RebornScreenModel.h"
#include "ui/ShopScreenModel.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

using ::testing::ElementsAre;

// Milliseconds, as the clock and LastIngameTime use them.
constexpr double kNow = 1'800'000'000'000;
// Seconds, as the balance data holds the delay; the tests multiply by 1000 to compare it with the
// clock, which gives 600,000 ms.
constexpr double kDelaySec = 600;

// The model over fakes, in a scene whose screens record what the model asks for. `state` is the
// live player state: replacing it is what a prestige reset does.
class MainScreenModelTest : public ::testing::Test {
protected:
    // Screens and both models are registered before Init, because Init is what hands each screen
    // its model. The shop module gets the player state before a model is built on it. Both places
    // start unbuilt and the last check time equals the clock, so a test begins with no absence and
    // no reset allowed.
    MainScreenModelTest() {
        common.DelayBeforeDuplicateIncome = kDelaySec;
        common.PresigeFactor = 0.1;
        common.ResetRequirement = Requirement{"place2"};
        common.StartTutorialStep = "buildPlace-1";
        state->Generators["place1"] = GeneratorData{};
        state->Generators["place2"] = GeneratorData{};
        state->LastIngameTime = kNow;
        ui.AddScreen<ShopScreenModel>("shop");
        ui.AddDialog<DuplicateIncomeModel>("duplicate");
        ui.AddDialog<RebornScreenModel>("reborn");
        ui.AddDialog<PrestigeInfoModel>("prestige");
        ui.AddDialog<GenieDialogModel>("genie");
        shopModule.Init(state);
        shop = &ui.gui.AddModel(std::make_unique<ShopScreenModel>(shopModule, currency, ads, ui.gui));
        // The model gets a function that looks up `state` at each call, not a reference to one
        // PlayerState, so a test can swap the pointer and the model follows.
        model = &ui.gui.AddModel(std::make_unique<MainScreenModel>(
            generators, currency, boosts, requirements, common, ads, time, ui.gui,
            [this]() -> PlayerState& { return *state; }, tutorial, rewards));
        ui.gui.Init();
        // Init writes one ":init" line per screen; dropping them lets a test compare the whole log
        // with what it caused itself.
        ui.log.clear();
    }

    void SetPrestige(double amount) { currency.Currencies().at("Prestige").Set(amount); }

    CommonBalanceData common;  // the services outlive the scene, whose manager owns the models
    // Shared so that a test can keep the start-up state alive for comparison after putting another
    // in its place.
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    FakeGeneratorsModule generators;
    FakeCurrencyModule currency;
    FakeBoostsModule boosts;
    FakeRequirements requirements;
    FakeAdsService ads;
    FakeRewardsModule rewards;
    ManualTimeUtils time{kNow};
    TutorialExecutor tutorial{
        {}, std::make_shared<BalanceData>(), [this]() -> PlayerState& { return *state; }};
    ShopData shopData;
    ShopModule shopModule{shopData, currency, rewards, requirements, ads, time};
    testing::GuiScene ui;
    ShopScreenModel* shop = nullptr;
    MainScreenModel* model = nullptr;
};

// The offer needs both an absence longer than the delay and a gain: 600,000 ms away with 50 earned
// stays closed, 600,001 ms opens the dialog, and 600,001 ms with 0 earned stays closed.
TEST_F(MainScreenModelTest, OffersTheDoubledIncomeOnlyAfterMoreThanTheDelay) {
    const struct {
        double awayMs;
        double simulated;
        bool opens;
    } cases[] = {
        {kDelaySec * 1000, 50, false},  // exactly the delay is not more
        {kDelaySec * 1000 + 1, 50, true},
        {kDelaySec * 1000 + 1, 0, false},  // nothing earned meanwhile
        {1000, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.awayMs << " ms away, " << c.simulated << " earned");
        // A dialog left open by the case before would make IsShown true by itself, so each case
        // starts with it closed.
        ui.gui.Close<DuplicateIncomeModel>();
        // The check of the case before moved this time forward; without setting it back the
        // absence would not be awayMs.
        state->LastIngameTime = kNow;
        time.Set(kNow + c.awayMs);
        generators.Record(c.simulated);
        model->TryShowDuplicateIncome();
        EXPECT_EQ(ui.gui.IsShown<DuplicateIncomeModel>(), c.opens);
        EXPECT_EQ(state->LastIngameTime, time.Now()) << "every check moves the check time to now";
    }
}

// A record that is not offered would stay and keep the gain of a later absence from being
// recorded; a record on offer stays while its dialog is open (a rewarded video makes the app
// lose and regain focus, which runs the check again).
TEST_F(MainScreenModelTest, ACheckThatOffersNothingDropsTheRecordUnlessTheDialogIsOpen) {
    // 60,000 ms is under the delay of 600,000 ms, so the gain of 20 is dropped instead of being
    // offered.
    time.Set(kNow + 60'000);  // a short absence
    generators.Record(20);
    model->TryShowDuplicateIncome();
    EXPECT_EQ(generators.cleared, 1);
    EXPECT_EQ(generators.Simulated().Value(), 0);

    // The absence counts from the check just made, which moved the last check time, so the clock
    // goes a full delay and 1 ms further.
    time.Advance(kDelaySec * 1000 + 1);
    generators.Record(500);
    model->TryShowDuplicateIncome();
    ASSERT_TRUE(ui.gui.IsShown<DuplicateIncomeModel>());
    // Only 30,000 ms have passed since the last check, too few for an offer. Without the open
    // dialog this check would clear the record, and the 500 the player is being offered would be
    // lost.
    time.Advance(30'000);  // the video
    model->TryShowDuplicateIncome();
    EXPECT_EQ(generators.cleared, 1);
    EXPECT_EQ(generators.Simulated().Value(), 500);
}

// The second state is a copy with its own flags and times. The new check time must land in the
// copy while the start-up state keeps kNow, and the entry points must follow the flags set on the
// copy alone. A model that held on to the first state would fail on both.
TEST_F(MainScreenModelTest, ReadsAndWritesTheLiveStateAfterAPrestigeReset) {
    const std::shared_ptr<PlayerState> startUp = state;
    state = std::make_shared<PlayerState>(*startUp);
    state->AcceleratorOpened = true;
    state->Generators[MainScreenModel::AcceleratorPlaceId].IsActive = true;
    state->TutorialComplete = true;
    time.Advance(5000);
    model->ResetDeltaTimeFromLastShow();
    EXPECT_EQ(state->LastIngameTime, time.Now());
    EXPECT_EQ(startUp->LastIngameTime, kNow);
    const MainScreenModel::EntryPoints entries = model->VisibleEntryPoints();
    EXPECT_TRUE(entries.speedup && entries.genie);
}

// Both flags are needed: having opened the accelerator is remembered separately from its place
// being built, so the entry point can disappear and come back.
TEST_F(MainScreenModelTest, TheAcceleratorShowsOnceOpenedWhileItsPlaceIsBuilt) {
    const struct {
        bool opened, built, shown;
    } cases[] = {
        {false, false, false},
        {false, true, false},
        {true, false, false},  // after a prestige reset, until the place is built again
        {true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "opened " << c.opened << ", built " << c.built);
        state->AcceleratorOpened = c.opened;
        state->Generators[MainScreenModel::AcceleratorPlaceId].IsActive = c.built;
        EXPECT_EQ(model->VisibleEntryPoints().speedup, c.shown);
    }
}

// The bonus is (balance factor + boost bonus) * flowers. With 10 flowers it is 0.1 * 10 = 1 at
// first, (0.1 + 0.1) * 10 = 2 with the first boost and (0.1 + 0.3) * 10 = 4 with the later one.
TEST_F(MainScreenModelTest, ThePrestigeBonusFollowsTheBalanceAndEveryBoostChange) {
    SetPrestige(10);
    EXPECT_DOUBLE_EQ(model->PrestigeMul().Value(), 1.0);
    const struct {
        const char* what;
        double boostMul;
        std::function<void(FakeBoostsModule&)> announce;
    } cases[] = {
        {"applied", 0.1, [](FakeBoostsModule& b) { b.BoostApplyed(BoostId("flowerBoost"), 1.0); }},
        {"removed", 0, [](FakeBoostsModule& b) { b.BoostRemoved(BoostId("flowerBoost")); }},
        {"applied again", 0.3,
         [](FakeBoostsModule& b) { b.BoostApplyed(BoostId("flowerBoost"), std::nullopt); }},
        {"reset", 0, [](FakeBoostsModule& b) { b.OnReset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake's bonus is set before the event is raised, since the model must find the new
        // number when the event reaches it. Applying, removing and resetting are separate events,
        // and missing one would leave a stale bonus on the screen.
        boosts.prestigeMul = c.boostMul;
        c.announce(boosts);
        EXPECT_DOUBLE_EQ(model->PrestigeMul().Value(), (0.1 + c.boostMul) * 10);
    }
}

TEST_F(MainScreenModelTest, TheCanRebornHintWantsTheResetAllowedNoGenieAndNoFlowersYet) {
    // "place2" is the reset requirement of the fixture, so it is marked built both in the player
    // state and in the fake that answers requirements.
    state->Generators["place2"].IsActive = true;
    requirements.built = {"place2"};
    // The first check is asked for by hand; the later changes of the hint follow from the boost
    // events and the prestige balance without another call.
    model->CheckShowCanReborn();
    EXPECT_TRUE(model->showCanReborn().Value());

    boosts.genieActive = true;
    // The end time is 300,000 ms after now, and the model passes it on as a point in time, not as
    // time left.
    boosts.endTimes["Genie"] = kNow + 300'000;
    boosts.BoostApplyed(BoostId("Genie"), kNow + 300'000);
    EXPECT_FALSE(model->showCanReborn().Value());
    EXPECT_EQ(model->GenieEndTime().Value(), kNow + 300'000);

    boosts.genieActive = false;
    boosts.endTimes.clear();
    boosts.BoostRemoved(BoostId("Genie"));
    EXPECT_TRUE(model->showCanReborn().Value()) << "shown again once the genie has gone";
    EXPECT_EQ(model->GenieEndTime().Value(), std::nullopt);

    // One flower hides the hint although the reset is still allowed: the hint is narrower than
    // CanReborn and must not be used in its place.
    SetPrestige(1);
    EXPECT_TRUE(model->CanReborn());
    EXPECT_FALSE(model->showCanReborn().Value()) << "a player with flowers never sees it";
}

TEST_F(MainScreenModelTest, TheTutorialOpensTheEntryPoints) {
    // "collect-1" opens the upgrade panel, "openShop" adds the shop, and the genie waits for the
    // whole tutorial. A missing step counts as the start of the tutorial unless the tutorial is
    // complete, so the two rows without a step differ by the `complete` flag alone.
    const struct {
        std::optional<std::string> step;
        bool complete;
        bool shop, upgrade, genie;
    } cases[] = {
        {std::nullopt, false, false, false, false},  // a new player: the tutorial's first step
        {"", false, false, false, false},
        {"buildPlace-1", false, false, false, false},
        {"buildPlace-2", false, false, false, false},
        {"collect-1", false, false, true, false},
        {"openShop", false, true, true, false},
        {"purchase-automate1", false, true, true, false},
        {std::nullopt, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step.value_or("complete"));
        state->TutorialStep = c.step;
        state->TutorialComplete = c.complete;
        const MainScreenModel::EntryPoints entries = model->VisibleEntryPoints();
        EXPECT_EQ(entries.shop, c.shop);
        EXPECT_EQ(entries.upgrade, c.upgrade);
        EXPECT_EQ(entries.genie, c.genie);
        EXPECT_FALSE(entries.speedup) << "only the accelerator opens it";
    }
}

// The event carries no values; a listener asks VisibleEntryPoints again. One finished step and one
// granted reward raise it once each, hence 2.
TEST_F(MainScreenModelTest, TutorialStepsAndRewardsAnnounceThatEntryPointsMayChange) {
    int changes = 0;
    model->EntryPointsChanged.Add([&changes] { ++changes; });
    tutorial.StepDone();
    rewards.Grant();
    EXPECT_EQ(changes, 2);
}

// An unbuilt place and an unknown id both fall back to "place1", so the panel gets a place to show
// whatever id it is given.
TEST_F(MainScreenModelTest, TheUpgradePanelOpensOnTheChosenPlaceOnlyWhenItIsBuilt) {
    EXPECT_EQ(model->UpgradeGeneratorId("place2"), "place1");
    EXPECT_EQ(model->UpgradeGeneratorId("gone"), "place1");
    state->Generators["place2"].IsActive = true;
    EXPECT_EQ(model->UpgradeGeneratorId("place2"), "place2");
}

// Both switches reach the generators, but a single interstitial is requested: leaving the mode
// shows none.
TEST_F(MainScreenModelTest, UpgradeModeSwitchesEveryGeneratorAndEnteringItAsksForAnInterstitial) {
    model->SetUpdrageState(true);
    model->SetUpdrageState(false);
    EXPECT_THAT(generators.upgradeStates, ElementsAre(true, false));
    EXPECT_THAT(ads.shown, ElementsAre(std::pair(AdType::Interstitial, std::string("Default"))));
}

TEST_F(MainScreenModelTest, NavigatesToTheOtherScreens) {
    model->RebornClick();
    model->PrestigeInfo();
    model->ShowGenie();
    EXPECT_THAT(ui.log, ElementsAre("reborn:shown", "prestige:shown", "genie:shown"));
    // Dialogs do not become the current screen, so it is still null after three of them.
    EXPECT_EQ(ui.gui.Current(), nullptr) << "all three are dialogs";

    // This way into the shop picks the "real" category and asks for no ad, in contrast to OpenShop
    // below.
    model->ShowMoreHard();
    EXPECT_EQ(shop->Category().Value(), CategoryId("real"));
    EXPECT_TRUE(ads.shown.empty());
    // OpenShop chooses "hot" itself, so the category left by the call before does not carry over.
    model->OpenShop();
    EXPECT_EQ(shop->Category().Value(), CategoryId("hot"));
    EXPECT_TRUE(ui.gui.IsShown<ShopScreenModel>());
    EXPECT_EQ(ui.gui.Current()->ViewModelType(), typeid(ShopScreenModel));
    EXPECT_THAT(ads.shown, ElementsAre(std::pair(AdType::Interstitial, std::string("Default"))));
}

}  // namespace
}  // namespace hb
