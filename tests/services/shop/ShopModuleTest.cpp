/*
 * Checks the shop module's purchase rules with a manual clock, a fake wallet, fake requirements
 * and an ad service whose result the test delivers itself. A test adds items to the catalogue,
 * buys them and then reads the call log for the order of effects, the player state for purchase
 * times and counts, and the module's own answers about what can be bought and when. Rewards go
 * through the real rewards module, so both modules are bound to one state before each test. Moving
 * the clock is what ends cooldowns and day windows.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "services/shop/RewardsModule.h"
#include "services/shop/ShopFakes.h"
#include "services/shop/ShopModule.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

constexpr double Hour = 60 * 60 * 1000.0;
constexpr double Day = 24 * Hour;
constexpr double Midnight = 20'000 * Day;  // 2024-10-04 00:00 UTC

/// An ad service whose rewarded video is ready when `ready`; the completion waits in `pending`.
class ControlledAds : public IAdsService {
public:
    bool ready = true;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;

    void CheckInterstitial(std::function<bool(const std::string&)>) override {}
    Observable<bool>& IsRewardedAvailable() override { return _available; }
    Observable<bool>& IsInterstitialAvailable() override { return _available; }
    void Init(ITimeUtils&, double, std::shared_ptr<PlayerState>) override {}
    bool CanShowAd(AdType, const std::string&) override { return ready; }
    // Keeps the completion instead of calling it, so a test can look at the state between the
    // start of the video and its end. A second Show replaces a completion that still waits.
    void Show(AdType, const std::string& placement, std::function<void(bool)> complete) override {
        shown.push_back(placement);
        pending = std::move(complete);
    }
    void Subscribe(IBoostsModule&) override {}
    bool RewardedReady() override { return ready; }

private:
    Observable<bool> _available{true};
};

// The order of the members matters: the modules are built from the log, data, fakes and clock
// above them, and the subscription below them is destroyed first.
class ShopModuleTest : public testing::Test {
protected:
    void SetUp() override {
        shop.Rewards["hard10"].Currency = Currency{"Hard", 10, ""};
        // The wallet knows Prestige but the rewards module refuses to grant it, which gives a
        // reward that exists and still fails.
        shop.Rewards["flowers"].Currency = Currency{"Prestige", 1, ""};
        rewards.Init(state);
        module.Init(state);
        wallet.Set("Soft", 1e6);
        wallet.Set("Hard", 1e6);
        recorded = module.PurchaseRecorded.Subscribe(
            [this](const ShopItemId& id) { log.push_back("recorded " + id.Value()); });
    }

    /// Adds an item to `category` (created visible) with a price and the reward "hard10".
    ShopCategoryItem& Add(const std::string& category, const std::string& id, double price,
                          const std::string& type = "Soft") {
        // Calling this again with the same id resets the price and reward but keeps other fields,
        // such as a cooldown. The returned reference is the catalogue entry itself, so later edits
        // change the shop data in place.
        CategoryData& data = shop.Categories[category];
        data.IsVisible = true;
        ShopCategoryItem& item = data.Items[id];
        item.Id = id;
        item.Price = Currency{type, price, ""};
        item.Reward = "hard10";
        return item;
    }
    const ShopCategoryItem& Item(const std::string& category, const std::string& id) {
        return shop.Categories.at(category).Items.at(id);
    }
    std::vector<std::string> Ids(const std::vector<ShopCategoryItem>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) {
            ids.push_back(item.Id);
        }
        return ids;
    }
    void Buy(const ShopCategoryItem& item) { module.Purchase(item, nullptr); }

    CallLog log;
    ShopData shop;
    ManualTimeUtils time{Midnight + 12 * Hour};
    FakeWallet wallet{log};
    RecordingBoosts boosts{log};
    FakeRequirements requirements;
    ControlledAds ads;
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    RewardsModule rewards{shop, wallet, boosts};
    ShopModule module{shop, wallet, rewards, requirements, ads, time};
    Subscription recorded;
};

TEST_F(ShopModuleTest, OneTimeItemIsSoldOnceThenLeavesItsCategory) {
    Add("packs", "starter", 100);
    bool finalized = false;

    EXPECT_EQ(Ids(module.GetCategory(CategoryId("packs"))), (std::vector<std::string>{"starter"}));
    module.Purchase(Item("packs", "starter"), [&] { finalized = true; });

    EXPECT_TRUE(finalized);
    EXPECT_EQ(log, (CallLog{"spend Soft", "receive Hard", "recorded starter"}));
    EXPECT_EQ(state->PruchasedItems.at("starter"), time.Now());
    // An item sold once keeps only its purchase time, without a count.
    EXPECT_FALSE(state->PurchaseCounts.contains("starter"));
    EXPECT_TRUE(module.GetCategory(CategoryId("packs")).empty());
    EXPECT_FALSE(module.CanPurchase(ShopItemId("starter")));

    log.clear();
    try {
        Buy(Item("packs", "starter"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Shop item can not be purchased!");
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(wallet.Balance("Soft"), 1e6 - 100);
}

TEST_F(ShopModuleTest, DayLimitCountsARollingWindowFromItsFirstPurchase) {
    ShopCategoryItem& daily = Add("packs", "daily", 5, "Hard");
    daily.MultiPurchase = true;
    daily.DayLimit = 3;
    const double start = time.Now();

    EXPECT_EQ(module.GetRemainCounts(daily), 3);
    // Purchases fall at 12:00, 13:00 and 14:00. The remaining count goes 3, 2, 1, 0 while the
    // stored time stays at 12:00.
    for (int bought = 1; bought <= 3; ++bought) {
        Buy(daily);
        time.Advance(Hour);
        EXPECT_EQ(state->PurchaseCounts.at("daily"), bought);
        EXPECT_EQ(module.GetRemainCounts(daily), 3 - bought);
    }
    EXPECT_EQ(state->PruchasedItems.at("daily"), start);
    EXPECT_FALSE(module.CanPurchase(ShopItemId("daily")));
    // A used-up daily item stays listed, unlike an item sold once, which leaves its category.
    EXPECT_EQ(Ids(module.GetCategory(CategoryId("packs"))), (std::vector<std::string>{"daily"}));

    time.Set(start + Day - 1);
    EXPECT_EQ(module.GetRemainCounts(daily), 0);
    // The window ends exactly a day after its first purchase; one millisecond earlier still gives
    // 0. The next purchase opens a new window with its own time and a count of 1.
    time.Set(start + Day);
    EXPECT_EQ(module.GetRemainCounts(daily), 3);
    Buy(daily);
    EXPECT_EQ(state->PruchasedItems.at("daily"), start + Day);
    EXPECT_EQ(state->PurchaseCounts.at("daily"), 1);
}

TEST_F(ShopModuleTest, MissingCountOfADayLimitedItemCountsAsNone) {
    ShopCategoryItem& daily = Add("packs", "daily", 5, "Hard");
    daily.MultiPurchase = true;
    daily.DayLimit = 3;
    // An hour-old time is still inside the day window, so the full 3 comes from the missing count.
    // Buying then stamps the current time instead of keeping the old one.
    state->PruchasedItems["daily"] = time.Now() - Hour;  // a save without its count

    EXPECT_EQ(module.GetRemainCounts(daily), 3);
    EXPECT_TRUE(module.CanPurchase(ShopItemId("daily")));
    Buy(daily);
    EXPECT_EQ(state->PurchaseCounts.at("daily"), 1);
    EXPECT_EQ(state->PruchasedItems.at("daily"), time.Now());
}

TEST_F(ShopModuleTest, ResetIsShownAtTheComingMidnightWhileTheCountReturnsADayLater) {
    ShopCategoryItem& daily = Add("packs", "daily", 5, "Hard");
    daily.MultiPurchase = true;
    daily.DayLimit = 1;
    EXPECT_EQ(module.GetTimeToReset(daily), std::nullopt);

    // Bought at 23:00:00.250, the item shows a reset at 00:00:00.250, but its count returns only
    // at 23:00:00.250 the next day. At 01:00 in between, the shown time has passed and the count
    // is still 0.
    time.Set(Midnight + 23 * Hour + 250);  // 23:00:00.250
    Buy(daily);
    EXPECT_EQ(module.GetTimeToReset(daily), Midnight + Day + 250);  // the second's fraction stays

    time.Set(Midnight + Day + Hour);
    EXPECT_EQ(module.GetRemainCounts(daily), 0);
    time.Set(Midnight + Day + 23 * Hour + 250);
    EXPECT_EQ(module.GetRemainCounts(daily), 1);
}

TEST_F(ShopModuleTest, NextPurchaseTimeIsWhenTheCooldownOrTheUsedUpDayWindowEnds) {
    const struct {
        const char* what;
        bool multi;
        std::optional<double> cooldown;
        std::optional<int> dayLimit;
        int purchases;
        std::optional<double> wantAfterFirst;  // after the first purchase, from its time
    } cases[] = {
        {"cooldown", true, 60'000, std::nullopt, 1, 60'000},
        {"day limit used up", true, std::nullopt, 2, 2, Day},
        {"day limit with purchases left", true, std::nullopt, 2, 1, std::nullopt},
        {"sold once", false, std::nullopt, std::nullopt, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row reuses the item "chest", so the purchases of the row before must be forgotten
        // first. The clock is not set back, which is why times are measured from `first`.
        state->PruchasedItems.clear();
        state->PurchaseCounts.clear();
        ShopCategoryItem& item = Add("timed", "chest", 10);
        item.MultiPurchase = c.multi;
        item.Cooldown = c.cooldown;
        item.DayLimit = c.dayLimit;
        EXPECT_EQ(module.GetNextPurchaseTime(item), std::nullopt) << "never bought";
        const double first = time.Now();
        // Purchases are a second apart, so the two-purchase row can tell a day after the first
        // from a day after the second.
        for (int i = 0; i < c.purchases; ++i) {
            Buy(item);
            time.Set(time.Now() + 1000);
        }
        const std::optional<double> next = module.GetNextPurchaseTime(item);
        EXPECT_EQ(next, c.wantAfterFirst ? std::optional(first + *c.wantAfterFirst) : std::nullopt);
        if (next) {
            time.Set(*next + 1);
            EXPECT_TRUE(module.CanPurchase(ShopItemId("chest"))) << "free once the clock has passed it";
            EXPECT_EQ(module.GetNextPurchaseTime(item), std::nullopt);
        }
    }
}

TEST_F(ShopModuleTest, CooldownAloneDecidesOnceBought) {
    const struct {
        bool multi;
        std::optional<int> dayLimit;
    } cases[] = {{false, std::nullopt}, {true, std::nullopt}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "multi=" << c.multi << " limit=" << c.dayLimit.value_or(-1));
        state->PruchasedItems.clear();
        state->PurchaseCounts.clear();
        ShopCategoryItem& item = Add("timed", "chest", 10);
        item.Cooldown = 60'000;
        item.MultiPurchase = c.multi;
        item.DayLimit = c.dayLimit;
        const double bought = time.Now();

        Buy(item);
        // The end of a cooldown is exclusive: at exactly 60'000 ms the item is still closed, and
        // at 60'001 it is open.
        time.Set(bought + 60'000);
        EXPECT_FALSE(module.CanPurchase(ShopItemId("chest")));
        time.Set(bought + 60'001);
        EXPECT_TRUE(module.CanPurchase(ShopItemId("chest")));
    }
}

TEST_F(ShopModuleTest, CooldownOutlastsTheDayLimitWithinOneWindow) {
    ShopCategoryItem& item = Add("timed", "chest", 10);
    item.Cooldown = 60'000;
    item.DayLimit = 1;
    const double first = time.Now();

    Buy(item);
    time.Advance(60'001);
    Buy(item);
    time.Advance(60'001);
    EXPECT_TRUE(module.CanPurchase(ShopItemId("chest")));  // measured from the window's first purchase
    // Purchases land at 0, 60'001 and 120'002 ms, all in one day window, so the stored time stays
    // at the first and the count reaches 3. With a limit of 1 the remaining count is 1 - 3 = -2;
    // it is not cut off at zero.
    Buy(item);

    EXPECT_EQ(state->PruchasedItems.at("chest"), first);
    EXPECT_EQ(state->PurchaseCounts.at("chest"), 3);
    EXPECT_EQ(module.GetRemainCounts(item), -2);
}

TEST_F(ShopModuleTest, RequirementHidesANeverBoughtItemUntilItsPlaceIsBuilt) {
    Add("packs", "free", 1);
    Add("packs", "farm", 2).Requirement = Requirement{"place3"};

    EXPECT_EQ(Ids(module.GetCategory(CategoryId("packs"))), (std::vector<std::string>{"free"}));
    EXPECT_FALSE(module.CanPurchase(ShopItemId("farm")));
    // Passing the item directly does not get round the requirement: Purchase checks it as the
    // listing does.
    EXPECT_THROW(Buy(Item("packs", "farm")), std::runtime_error);

    requirements.built.insert("place3");
    EXPECT_EQ(Ids(module.GetCategory(CategoryId("packs"))), (std::vector<std::string>{"free", "farm"}));
    EXPECT_TRUE(module.CanPurchase(ShopItemId("farm")));
}

TEST_F(ShopModuleTest, CategoryListsTheTwelveCheapestListableItems) {
    for (int i = 0; i < 20; ++i) {
        // Integer division makes the pairs: items 0 and 1 cost 100, items 18 and 19 cost 55. The
        // twelve cheapest end with items 8 and 9 at 80, and equal prices keep the lower number
        // first.
        Add("many", "item" + std::to_string(i), 100 - (i / 2) * 5);  // pairs of equal prices
    }
    Add("many", "noPrice", 0).Price.reset();
    // At a price of 0 it would head the list if items in this currency were listed.
    Add("many", "odd", 0, "Coins");

    EXPECT_EQ(Ids(module.GetCategory(CategoryId("many"))),
              (std::vector<std::string>{"item18", "item19", "item16", "item17", "item14", "item15", "item12",
                                        "item13", "item10", "item11", "item8", "item9"}));
    EXPECT_TRUE(module.GetCategory(CategoryId("unknown")).empty());
}

TEST_F(ShopModuleTest, HotListsTheCheapestBuyableItemOfEachVisibleCategory) {
    Add("boosts", "x2", 50);
    Add("boosts", "x3", 20);
    Add("boosts", "sold", 1);
    Add("gems", "handful", 30, "Hard");
    Add("gems", "pile", 30, "Hard");
    Add("locked", "farm", 1).Requirement = Requirement{"place3"};
    Add("hidden", "secret", 1);
    shop.Categories["hidden"].IsVisible = false;
    // At a price of 1 this is the cheapest of its category, but it is already bought, so x3 at 20
    // takes the place.
    state->PruchasedItems["sold"] = time.Now();

    // The catalogue has no "hot" category yet, so the module assembles the list itself. On the tie
    // at 30 only "handful" is taken, which keeps one entry per category.
    EXPECT_EQ(Ids(module.GetCategory(CategoryId("hot"))), (std::vector<std::string>{"x3", "handful"}));

    Add("hot", "real", 1);  // a category of that id is an ordinary one
    EXPECT_EQ(Ids(module.GetCategory(CategoryId("hot"))), (std::vector<std::string>{"real"}));
}

TEST_F(ShopModuleTest, UnpayablePurchaseChangesNothing) {
    Add("packs", "big", 5000);
    wallet.Set("Soft", 10);
    bool finalized = false;

    EXPECT_THROW(module.Purchase(Item("packs", "big"), [&] { finalized = true; }), std::invalid_argument);
    EXPECT_FALSE(finalized);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(state->PruchasedItems.empty());
}

TEST_F(ShopModuleTest, BadRewardFailsBeforeThePriceIsTaken) {
    Add("packs", "flowers", 100).Reward = "flowers";
    Add("packs", "ghost", 100).Reward = "missing";
    Add("packs", "adGhost", 0, "Ads").Reward = "missing";
    // For a price in "Ads", ValueStr names the placement to show. The video is ready by default,
    // so only the missing reward keeps it from being shown.
    shop.Categories["packs"].Items["adGhost"].Price->ValueStr = "shopVideo";

    for (const char* id : {"flowers", "ghost", "adGhost"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(Buy(Item("packs", id)), std::out_of_range);
    }
    EXPECT_EQ(wallet.Balance("Soft"), 1e6);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_TRUE(state->PruchasedItems.empty());
}

TEST_F(ShopModuleTest, AdPricedItemIsGrantedOnlyWhenTheVideoRewards) {
    ShopCategoryItem& item = Add("packs", "video", 0, "Ads");
    item.Price->ValueStr = "shopVideo";
    bool finalized = false;
    LogCapture logs;

    ads.ready = false;
    // A video that is not ready ends the purchase quietly, with a log line and no exception. The
    // check of `finalized` after the second attempt covers this one too.
    module.Purchase(item, [&] { finalized = true; });
    EXPECT_TRUE(logs.Contains("Ad was not ready"));
    EXPECT_TRUE(ads.shown.empty());

    ads.ready = true;
    module.Purchase(item, [&] { finalized = true; });
    EXPECT_TRUE(logs.Contains("Show rewraded video $shopVideo for item video"));
    EXPECT_EQ(ads.shown, (std::vector<std::string>{"shopVideo"}));
    EXPECT_FALSE(finalized);
    EXPECT_TRUE(log.empty());

    // Delivers the video's result. The log then has no "spend" entry, because the wallet takes no
    // part in paying for this item.
    ads.pending(true);
    EXPECT_TRUE(finalized);
    EXPECT_EQ(log, (CallLog{"receive Hard", "recorded video"}));
    EXPECT_EQ(state->PruchasedItems.at("video"), time.Now());
}

TEST_F(ShopModuleTest, ItemOutsideTheCatalogueCannotBeBought) {
    // The price is payable and the reward valid, so being absent from the categories is all that
    // stops the purchase.
    ShopCategoryItem stray;
    stray.Id = "stray";
    stray.Price = Currency{"Soft", 1, ""};
    stray.Reward = "hard10";

    EXPECT_FALSE(module.CanPurchase(ShopItemId("stray")));
    EXPECT_THROW(Buy(stray), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace hb
