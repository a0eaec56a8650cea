/*
 * Checks the choices AutoPlayer makes on a small hand-built economy: what to save for, whether to
 * take an offer paid with an advertisement, and when to reset. The fixture sets up the static
 * Scheduler, DataReader and AllStats and fills the balance and the shop; Start then completes the
 * balance and builds a state and a LogicService over it. Each test makes a player over that
 * service, calls Act by hand and reads the player's counters, the wallet and the fake ads. The
 * clock is manual and stays at kStart, so soft currency for a later step is handed in through
 * Receive.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AutoPlayer.h"
#include "core/data/DataReader.h"
#include "platform/LocalAdNetwork.h"
#include "services/logic/FakeAdsService.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "statistic/AllStats.h"
#include "support/MemoryPreferencesStore.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

constexpr double kStart = 1'700'000'000'000;

// With the factor and the time both 1, `income` is the place's earnings per second, which keeps
// the payback sums in the tests easy to follow.
PlaceBalanceData Place(double price, double income, double firstUpgradeCost) {
    PlaceBalanceData place;
    place.Price = price;
    place.IncomeAmount = income;
    place.IncomeFactor = 1;
    place.IncomeTime = 1;
    place.FirstUpgradeCost = firstUpgradeCost;
    place.UpgradeRate = 1.5;
    return place;
}

/// p1 (free, 10 a second) and p2 (1000 a second), the reset needing p2, and an ad-priced offer
/// that grants nothing.
class AutoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scheduler, the reader and the statistics are reached through static calls, so each
        // test clears them first; otherwise what an earlier test left there would carry over.
        Scheduler::Reset();
        Scheduler::Init(clock);
        // The callback captures the fixture, so DataReader must be reset in TearDown, before the
        // fixture and its clock are gone.
        DataReader::SetStore(store, [this] { return clock.Now(); });
        AllStats::Reset();
        balance.Common.LevelToIncrease = 100;
        balance.Common.UpTimeLess = 25;
        balance.Common.UpTimeGreater = 200;
        balance.Common.PresigeFactor = 0.01;
        // A reset needs p2 standing, which is why the reset test starts with both places built.
        balance.Common.ResetRequirement = Requirement{"p2"};
        balance.Common.DefaultMaxIncome = 1e15;
        shop.Rewards["newGeneratorReward"] = Reward{};
        shop.Rewards["nothing"] = Reward{};
        ShopCategoryItem offer;
        offer.Id = "offer";
        offer.Price = Currency{"Ads", 0, "offer"};
        offer.Reward = "nothing";
        offer.MultiPurchase = true;
        // A minute by a clock that stands still: once bought, the offer stays on cooldown for the
        // rest of the test.
        offer.Cooldown = 60'000;
        shop.Categories["offers"].Items[offer.Id] = offer;
    }
    void TearDown() override {
        // The service goes first, while the scheduler, the reader and the store it was set up with
        // are still in place.
        logic.reset();
        Scheduler::Reset();
        DataReader::Reset();
    }

    /// The logic over the places, with `built` standing and `soft` in the wallet.
    LogicService& Start(PlaceBalanceData p1, PlaceBalanceData p2, std::initializer_list<const char*> built,
                        double soft) {
        // The places must be in the balance before CreateNew, which makes the state's generators
        // from it; `at` below throws for a name that has none.
        balance.Places["p1"] = p1;
        balance.Places["p2"] = p2;
        state = PlayerState::CreateNew(balance, 0, 0, 0);
        for (const char* place : built) {
            state->Generators.at(place).IsActive = true;
            // Collected at the clock's present time, so no income is owed from before the start.
            state->Generators.at(place).LastCollectTime = kStart;
        }
        (*state->Currency.Currencies)["Soft"] = soft;
        logic = std::make_unique<LogicService>(balance, state, shop, clock, ads, speedup, ads);
        Scheduler::Start();
        return *logic;
    }
    double Soft() const { return logic->State()->Currency.Currencies->at("Soft"); }

    // Members are destroyed in reverse order, so `logic`, declared last, goes before the objects
    // it is built over. For the same reason `gameClock` stands before `speedup`, which takes it in
    // its constructor.
    ManualTimeUtils clock{kStart};
    BalanceData balance;
    ShopData shop;
    std::shared_ptr<PlayerState> state;
    testing::MemoryPreferencesStore store;
    FakeAdsService ads;
    LocalAdNetwork network;
    StillGameClock gameClock;
    TempSpeedupModule speedup{gameClock};
    std::unique_ptr<LogicService> logic;
};

TEST_F(AutoPlayerTest, BuysTheQuickestPaybackCountingTheTimeToSaveForIt) {
    // With 500 hearts, an upgrade of p1 (459) pays back in about 52 s. p2 pays back in under a
    // second once built; at 600 its missing hearts come in about 11 s and the player saves for
    // it, at 5000 they take about 8 minutes and the upgrade comes first.
    const struct {
        double p2Price;
        int upgrades;
    } cases[] = {{600, 0}, {5000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p2Price);
        // Start would construct the new service before its assignment destroyed the old one.
        // Resetting here ends the old one first, so two never exist together.
        logic.reset();
        LogicService& game = Start(Place(0, 10, 400), Place(c.p2Price, 1000, 1e9), {"p1"}, 500);
        AutoPlayer player(game, network, nullptr, AutoPlayer::Style{.watchAds = false});
        player.Act();
        EXPECT_EQ(player.Upgrades(), c.upgrades);
        EXPECT_EQ(player.Builds(), 0);
        // Saving leaves the 500 untouched; the upgrade leaves 500 - 459 = 41.
        EXPECT_EQ(Soft(), c.upgrades == 0 ? 500 : 41);

        // Adding the full price makes p2 affordable in both cases (500 + 600 = 1100, or 41 + 5000
        // = 5041), so the next Act builds it.
        game.CurrencyModule().Receive("Soft", c.p2Price);
        player.Act();
        EXPECT_EQ(player.Builds(), 1);
        EXPECT_TRUE(game.Generators().GetGenerator(PlaceId("p2")).IsActive().Value());
    }
}

TEST_F(AutoPlayerTest, TakesAdvertisementOffersOnlyWhenItsStyleWatchesThem) {
    // With an empty wallet, 10 a second and costs around 1e9, no build or upgrade is within reach,
    // which leaves the offer as the thing to act on.
    LogicService& game = Start(Place(0, 10, 1e9), Place(1e9, 1000, 1e9), {"p1"}, 0);
    AutoPlayer noAds(game, network, nullptr, AutoPlayer::Style{.watchAds = false});
    noAds.Act();
    EXPECT_TRUE(ads.shown.empty());

    // Without a style the player watches advertisements. It shares the service with `noAds`, which
    // has to act first: an offer already taken would be on cooldown and prove nothing about the
    // style.
    AutoPlayer watcher(game, network, nullptr);
    watcher.Act();
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown[0].second, "offer");
    EXPECT_EQ(watcher.Purchases(), 1);
    watcher.Act();
    EXPECT_EQ(ads.shown.size(), 1u) << "the offer's cooldown runs";
}

TEST_F(AutoPlayerTest, ResetsWhenItWouldSaveLongerThanItsPatienceAndTheResetDoublesTheFlowers) {
    const struct {
        const char* what;
        double patienceSec;
        double flowersHeld;
        bool resets;
    } cases[] = {
        {"stalled, the reset pays 110 flowers", 300, 0, true},
        {"patient enough to save for the next level", 1e7, 0, false},
        {"the reset would not double the 200 flowers held", 300, 200, false},
    };
    // Both places earn 1010 a second together, so a level costing about 1e9 takes roughly a
    // million seconds to save for: far beyond a patience of 300 and well within 1e7. In the third
    // case patience runs out too, but 110 more flowers do not double 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logic.reset();
        LogicService& game = Start(Place(0, 10, 1e9), Place(0, 1000, 1e9), {"p1", "p2"}, 0);
        game.State()->Currency.TotalEarned["Soft"] = 1e8;  // the reset pays 110
        game.CurrencyModule().Receive("Prestige", c.flowersHeld);
        AutoPlayer player(game, network, nullptr,
                          AutoPlayer::Style{.watchAds = false, .rebornPatienceSec = c.patienceSec});
        player.Act();
        EXPECT_EQ(player.Reborns(), c.resets ? 1 : 0);
        EXPECT_EQ(game.State()->RebornCounter, c.resets ? 1 : 0);
    }
}

}  // namespace
}  // namespace hb
