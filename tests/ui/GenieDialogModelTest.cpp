/*
 * Checks the dialog that sells the genie boost for a rewarded video, with the real shop and
 * rewards modules from ShopStack behind it. The fixture links the shop item to a reward and the
 * reward to the boost, so a successful Apply goes through the shop to a written boost, an
 * analytics event and a closed dialog. Other tests cover missing data, the reasons that block the
 * purchase, and the boost's end time, for which a fake boosts module is used.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/logic/FakeBoostsModule.h"
#include "services/shop/ShopStack.h"
#include "statistic/AllStats.h"
#include "statistic/FakeAnalyticsSdks.h"
#include "ui/GenieDialogModel.h"
#include "ui/GuiScene.h"

namespace hb {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The genie item priced in rewarded videos, bought through the real shop and rewards modules.
class GenieDialogModelTest : public ::testing::Test, protected testing::ShopStack {
protected:
    GenieDialogModelTest() {
        BoostBalanceData genie;
        genie.Duration = 300;
        // Two different factors, so the tests can tell which place's value the model offers.
        genie.RateMultiplier = {{"place1", 3}, {"place2", 4}};
        balance.Boosts["Genie"] = genie;
        ShopCategoryItem& item = shopData.Categories["special"].Items["genie"];
        item.Id = "genie";
        item.Price = Currency{"Ads", 0, "genie"};
        // The item names its reward by this key, and the reward entry below names the boost; the
        // three must agree or the purchase ends without a genie.
        item.Reward = "genieReward";
        shopData.Rewards["genieReward"].BoostId = "Genie";
        auto social = std::make_unique<FakeSocialSdk>();
        // The raw pointer is taken before ownership moves to AllStats, so the tests can still read
        // the recorded events.
        stats = social.get();
        AllStats::SetSocialSdk(std::move(social));
        ui.AddDialog<GenieDialogModel>("genie");
    }
    // AllStats is global, so the fake is removed after each test and does not collect events from
    // the next one.
    ~GenieDialogModelTest() override { AllStats::Reset(); }

    std::vector<std::string> Reported() const {
        std::vector<std::string> names;
        for (const FakeSocialSdk::Event& event : stats->events) {
            names.push_back(event.name);
        }
        return names;
    }

    BalanceData balance;
    FakeSocialSdk* stats = nullptr;  // owned by AllStats
    testing::GuiScene ui;            // after the shop stack, which the models hold
};

TEST_F(GenieDialogModelTest, OffersTheGenieBoostsFactorAndDuration) {
    GenieDialogModel model(shopModule, boosts, ui.gui, shopData, balance, ads);
    // The offered factor is place1's 3, not place2's 4.
    EXPECT_EQ(model.BoostEficient(), 3);
    // The balance gives the duration in seconds and the model returns milliseconds: 300 becomes
    // 300,000.
    EXPECT_EQ(model.GenieDuration(), 300'000);
}

TEST_F(GenieDialogModelTest, NeedsTheGenieBoostAndShopItem) {
    // Works on copies, so each half of the test breaks one thing and leaves the rest of the setup
    // valid.
    ShopData noItem = shopData;
    noItem.Categories.at("special").Items.clear();
    EXPECT_THROW(GenieDialogModel(shopModule, boosts, ui.gui, noItem, balance, ads), std::out_of_range);
    BalanceData noFactor = balance;
    noFactor.Boosts.at("Genie").RateMultiplier.clear();
    // A boost without factors has nothing to offer, so construction throws here too instead of
    // showing an empty offer.
    EXPECT_THROW(GenieDialogModel(shopModule, boosts, ui.gui, shopData, noFactor, ads), std::out_of_range);
}

TEST_F(GenieDialogModelTest, ApplyingBuysTheGenieClosesAndReports) {
    GenieDialogModel model(shopModule, boosts, ui.gui, shopData, balance, ads);
    ui.gui.Show<GenieDialogModel>(true);
    bool applied = false;
    model.Apply([&applied] { applied = true; });
    EXPECT_TRUE(applied);
    // The log comes from the shop stack and proves that the purchase reached the boost, not just
    // that the callback ran.
    EXPECT_THAT(log, Contains("boost Genie written"));
    EXPECT_FALSE(ui.gui.IsShown<GenieDialogModel>());
    EXPECT_THAT(Reported(), Contains("GenieConfirm"));
}

TEST_F(GenieDialogModelTest, WhileBlockedTheOfferStaysOpenUnconfirmedAndSaysWhy) {
    const struct {
        const char* what;
        bool videoReady;
        bool boughtBefore;  // the item sells once
        const char* reason;
    } cases[] = {
        {"no video", false, false, "GenieNoVideo"},
        {"bought before", true, true, "GenieResting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GenieDialogModel model(shopModule, boosts, ui.gui, shopData, balance, ads);
        // The cases share one player state, so the purchase of an earlier case is removed first.
        state->PruchasedItems.clear();
        if (c.boughtBefore) {
            state->PruchasedItems["genie"] = 0;
        }
        // A video is ready in the "bought before" case, so the earlier purchase is the only thing
        // that can block it.
        ads.allowed = c.videoReady;
        log.clear();
        stats->events.clear();
        ui.gui.Show<GenieDialogModel>(true);
        EXPECT_EQ(model.BlockedReason(), std::optional<std::string>(c.reason));
        // A blocked Apply must also cope with having no callback.
        model.Apply(nullptr);
        EXPECT_TRUE(ui.gui.IsShown<GenieDialogModel>());
        EXPECT_THAT(Reported(), ::testing::Not(Contains("GenieConfirm")));
        EXPECT_THAT(log, ::testing::Not(Contains("boost Genie written")));
    }
}

TEST_F(GenieDialogModelTest, FollowsTheGenieBoostsEnd) {
    FakeBoostsModule running;  // answers the end times it is given
    GenieDialogModel model(shopModule, running, ui.gui, shopData, balance, ads);
    EXPECT_EQ(model.GenieEndTime().Value(), std::nullopt);
    running.endTimes["Genie"] = 5000;
    // The fake already holds an end time for the genie, so a model that reacted to any boost would
    // show 5000 here.
    running.BoostApplyed(BoostId("flowerBoost"), 1.0);
    EXPECT_EQ(model.GenieEndTime().Value(), std::nullopt) << "another boost";
    running.BoostApplyed(BoostId("Genie"), 5000.0);
    EXPECT_EQ(model.GenieEndTime().Value(), 5000);
    // The end time is removed before the reset is announced, so a model that asks the module again
    // finds none.
    running.endTimes.clear();
    running.OnReset();
    EXPECT_EQ(model.GenieEndTime().Value(), std::nullopt) << "a prestige reset ends it";
}

}  // namespace
}  // namespace hb
