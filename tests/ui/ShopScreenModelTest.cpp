/*
 * Checks the shop screen's model over the real shop and rewards modules. SetCategory builds a list
 * of items from the shop data; each item then follows the wallet or the ad service by itself,
 * while a purchase or another SetCategory builds the list anew. Items are therefore looked up by
 * id again after either of them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/shop/ShopStack.h"
#include "ui/GuiScene.h"
#include "ui/MainScreenModel.h"
#include "ui/SettingsScreenModel.h"
#include "ui/ShopScreenModel.h"

namespace hb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The model over the real shop and rewards modules, with a fake wallet and ad service.
class ShopScreenModelTest : public ::testing::Test, protected testing::ShopStack {
protected:
    // The items cover three kinds of price: Soft, Hard and Ads. "daily" may be bought three times
    // a day; the others are one-time. The models already exist when this body runs, as members are
    // initialised first, so the shop data is filled after the model is built and read when a
    // category is requested.
    ShopScreenModelTest() {
        shopData.Rewards["hard1"].Currency = Currency{"Hard", 1, ""};
        Add("packs", "cheap", 100, "Soft");
        Add("packs", "gems", 50, "Hard");
        ShopCategoryItem& daily = Add("packs", "daily", 10, "Soft");
        daily.MultiPurchase = true;
        daily.DayLimit = 3;
        Add("real", "freeDiamonds", 0, "Ads").Price->ValueStr = "freeDiamonds";
        ui.AddScreen<MainScreenModel>("main");
        ui.AddScreen<ShopScreenModel>("shop");
        ui.AddScreen<SettingsScreenModel>("settings");
        ui.gui.Init();
    }

    // Each item pays the reward "hard1", which is 1 Hard. The reference lets a caller add limits,
    // but before SetCategory, so that the list is built with them.
    ShopCategoryItem& Add(const std::string& category, const std::string& id, double price,
                          const char* type) {
        ShopCategoryItem& item = shopData.Categories[category].Items[id];
        item.Id = id;
        item.Name = id + "Name";
        item.Price = Currency{type, price, ""};
        item.Reward = "hard1";
        return item;
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& item : model.CategoryItems()) {
            ids.push_back(item->Id());
        }
        return ids;
    }
    // The reference belongs to the current list and must not be used once the list has been
    // rebuilt. An unknown id throws, which fails the test instead of reading a null item.
    ShopScreenModel::ShopItem& Listed(const std::string& id) {
        for (const auto& item : model.CategoryItems()) {
            if (item->Id() == id) {
                return *item;
            }
        }
        throw std::out_of_range(id + " is not listed");
    }

    testing::GuiScene ui;  // after the shop stack, which the models hold
    SettingsScreenModel& settings = ui.gui.AddModel(std::make_unique<SettingsScreenModel>(ui.gui));
    ShopScreenModel& model =
        ui.gui.AddModel(std::make_unique<ShopScreenModel>(shopModule, wallet, ads, ui.gui));
};

TEST_F(ShopScreenModelTest, ACategoryIsListedAnewOnEveryRequest) {
    int notified = 0;
    Subscription followed = model.Category().Changed().Subscribe([&](const auto&) { ++notified; });
    model.SetCategory(CategoryId("packs"));
    // The list runs by price number, 10, 50, 100, although the items were added dearest first.
    EXPECT_THAT(Listed(), ElementsAre("daily", "gems", "cheap"));
    model.SetCategory(CategoryId("packs"));
    EXPECT_EQ(notified, 2) << "the same category notifies again";
    model.SetCategory(CategoryId("empty"));
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(ShopScreenModelTest, ASoftPricedItemCanBeBoughtWhileTheWalletHoldsItsPrice) {
    model.SetCategory(CategoryId("packs"));
    // Wallet changes do not rebuild the list, so this reference stays good for the whole test.
    Observable<bool>& cheap = Listed("cheap").CanPurchase();
    EXPECT_FALSE(cheap.Value());
    EXPECT_EQ(Listed("cheap").Shortfall().Value(), 100);
    wallet.Set("Soft", 100);
    EXPECT_TRUE(cheap.Value());
    EXPECT_EQ(Listed("cheap").Shortfall().Value(), 0);
    // One under the price of 100: the item closes again and the shortfall is 100 - 99 = 1.
    wallet.Set("Soft", 99);
    EXPECT_FALSE(cheap.Value());
    EXPECT_EQ(Listed("cheap").Shortfall().Value(), 1);
    EXPECT_EQ(Listed("cheap").Price(), "100");
}

TEST_F(ShopScreenModelTest, AHardPricedItemIsAlwaysOfferedAndTooDearOneLeadsToTheHardCategory) {
    model.SetCategory(CategoryId("packs"));
    ShopScreenModel::ShopItem& gems = Listed("gems");
    EXPECT_TRUE(gems.CanPurchase().Value());
    // One short of the price of 50. The item is still on offer, and buying it switches to the
    // "real" category instead of taking the 49.
    wallet.Set("Hard", 49);
    gems.Purchase(nullptr);
    EXPECT_EQ(model.Category().Value(), CategoryId("real"));
    EXPECT_THAT(Listed(), ElementsAre("freeDiamonds"));
    EXPECT_EQ(wallet.Balance("Hard"), 49) << "nothing bought";
}

// A Hard price ignores the balance but not the shop's own limits. With a day limit of 1 the first
// purchase uses it up, and the next is possible 24 hours after that purchase, not at the next
// midnight.
TEST_F(ShopScreenModelTest, AHardPricedItemTheShopHoldsBackIsNotOfferedAndSaysWhenItIsAgain) {
    ShopCategoryItem& boost = Add("packs", "boost", 5, "Hard");
    boost.MultiPurchase = true;
    boost.DayLimit = 1;
    wallet.Set("Hard", 100);
    model.SetCategory(CategoryId("packs"));
    EXPECT_TRUE(Listed("boost").CanPurchase().Value());
    EXPECT_EQ(Listed("boost").NextPurchaseAt(), std::nullopt);
    const double bought = time.Now();
    Listed("boost").Purchase(nullptr);
    EXPECT_FALSE(Listed("boost").CanPurchase().Value()) << "its day limit is used up";
    EXPECT_EQ(Listed("boost").NextPurchaseAt(), bought + 24 * 60 * 60 * 1000.0);
}

TEST_F(ShopScreenModelTest, AfterAPurchaseItsCallbacksRunAndTheListIsRebuilt) {
    wallet.Set("Soft", 1000);
    model.SetCategory(CategoryId("packs"));
    std::vector<std::string> order;
    ShopScreenModel::ShopItem& cheap = Listed("cheap");
    cheap.OnPurchaseDone([&] { order.push_back("notification"); });
    model.CategoryItems().Cleared.Add([&] { order.push_back("rebuilt"); });
    cheap.Purchase([&] { order.push_back("card"); });
    // Both callbacks run while the item still exists; rebuilding first would discard the item
    // whose callbacks are being called.
    EXPECT_THAT(order, ElementsAre("card", "notification", "rebuilt"));
    EXPECT_THAT(Listed(), ElementsAre("daily", "gems")) << "a one-time item leaves the list";
}

TEST_F(ShopScreenModelTest, ADayLimitedItemShowsWhatIsLeftOnceBought) {
    wallet.Set("Soft", 1000);
    model.SetCategory(CategoryId("packs"));
    EXPECT_EQ(Listed("daily").AvailableAt(), std::nullopt) << "never bought: no count, no timer";
    Listed("daily").Purchase(nullptr);
    // The purchase rebuilt the list, so the item is fetched anew. One of three is used, which
    // leaves 2.
    ShopScreenModel::ShopItem& daily = Listed("daily");
    ASSERT_TRUE(daily.AvailableAt());
    EXPECT_EQ(daily.CountLeft(), 2);
    EXPECT_EQ(daily.CountTotal(), 3);
}

TEST_F(ShopScreenModelTest, AnAdPricedItemFollowsTheVideosAvailability) {
    model.SetCategory(CategoryId("real"));
    ShopScreenModel::ShopItem& free = Listed("freeDiamonds");
    EXPECT_EQ(free.Price(), "Free");
    EXPECT_TRUE(free.CanPurchase().Value());
    // The item listed before follows the change, with no new request for the category.
    ads.rewardedAvailable.Set(false);
    EXPECT_FALSE(free.CanPurchase().Value());
}

TEST_F(ShopScreenModelTest, LeadsToTheMainScreenAndTheSettingsAndBack) {
    model.GoSettings();
    EXPECT_TRUE(ui.gui.IsShown<SettingsScreenModel>());
    // The shop has not been shown up to here, so closing the settings opens it by itself rather
    // than going back to an earlier screen.
    settings.Close();
    EXPECT_TRUE(ui.gui.IsShown<ShopScreenModel>());
    model.Close();
    EXPECT_TRUE(ui.gui.IsShown<MainScreenModel>());
    EXPECT_FALSE(ui.gui.IsShown<ShopScreenModel>());
}

}  // namespace
}  // namespace hb
