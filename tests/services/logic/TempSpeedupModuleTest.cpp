/*
 * Tests the tap speedup: counting taps within a sliding second, paying for each tap and asking for
 * an interstitial. The three entry points share state: Push records a tap and pays the last
 * computed revenue, FixedUpdate drops old taps, and LateUpdate recomputes the revenue from the
 * generators. Nothing calls the two updates here except the tests, so each test decides when a
 * frame ends. Tap times come from the game clock in seconds, separate from the millisecond clock
 * that generators and boosts use.
 */
#include <memory>

#include <gtest/gtest.h>

#include "services/logic/BoostsModule.h"
#include "services/logic/CurrencyModule.h"
#include "services/logic/FakeAdsService.h"
#include "services/logic/Generator.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/shop/RewardsModule.h"
#include "statistic/AllStats.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

class FakeGameClock : public IGameClock {
public:
    float Time() const override { return now; }
    // Tests move this by hand; the time stands still between their changes.
    float now = 100;
};

class TempSpeedupModuleTest : public testing::Test {
protected:
    void SetUp() override {
        Scheduler::Reset();
        Scheduler::Init(time);
        AllStats::Reset();
        shop.Rewards["newGeneratorReward"] = Reward{};
        rewards.Init(state);
        currency.Init(state);
        boosts.Init(state);
        // The module is built from the clock alone, because generators and rewards are constructed
        // around it. Its other partners arrive here and must be in place before Start.
        module.Inject(ads, currency, boosts);
        module.Start();
    }
    void TearDown() override { Scheduler::Reset(); }

    void TapEvery(float seconds, int taps) {
        // The clock also moves after the last tap, so it ends one interval past it: 5 taps at 0.18
        // leave it 0.9 s after the first.
        for (int i = 0; i < taps; ++i) {
            module.Push();
            clock.now += seconds;
        }
    }
    double Soft() const { return state->Currency.Currencies->at("Soft"); }

    /// A free place whose generator earns `perSecond` once built.
    Generator& Added(const std::string& place, double perSecond) {
        PlaceBalanceData& data = balance.Places[place];
        data.IncomeAmount = perSecond;
        data.IncomeFactor = 1;
        // Amount, factor and time reduce to amount x 1 / 1, so the income per second is the number
        // given.
        data.IncomeTime = 1;
        state->Generators[place] = GeneratorData{};
        auto& generator = generators.emplace_back(std::make_unique<Generator>(
            PlaceId(place), data, balance.Common, currency, boosts, time, rewards, module, state, balance));
        generator->Init(state);
        return *generator;
    }

    FakeGameClock clock;
    ManualTimeUtils time{1'000};
    BalanceData balance;
    std::shared_ptr<PlayerState> state = std::make_shared<PlayerState>();
    CurrencyModule currency{1e15};
    BoostsModule boosts{balance, time};
    FakeAdsService ads;
    ShopData shop;
    RewardsModule rewards{shop, currency, boosts};
    TempSpeedupModule module{clock};
    std::vector<std::unique_ptr<Generator>> generators;  // destroyed before the module
};

TEST_F(TempSpeedupModuleTest, CountsTheTapsOfTheLastSecond) {
    const struct {
        int taps;
        // The fraction is the count over 10, held at 1: 5 taps give 0.5, and 15 give 1 and not
        // 1.5, while the count itself is not capped.
        int count;
        float fract;
    } cases[] = {{5, 5, 0.5f}, {10, 10, 1.0f}, {15, 15, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        clock.now += 10;  // a fresh window
        module.FixedUpdate();
        // Spreading the taps over 0.9 s keeps the whole series inside one window, whatever its
        // size.
        TapEvery(0.9f / c.taps, c.taps);
        EXPECT_EQ(module.clickCount().Value(), c.count);
        EXPECT_FLOAT_EQ(module.clickCountFract(), c.fract);
    }
}

TEST_F(TempSpeedupModuleTest, FixedStepsDropTapsOlderThanOneSecond) {
    TapEvery(0.25f, 3);  // taps at 100, 100.25, 100.5
    // The tap at 100 is now 1.25 s old and goes. Quarter seconds are exact in a float, so the tap
    // at 100.25 is exactly 1 s old with no rounding.
    clock.now = 101.25f;
    module.FixedUpdate();
    EXPECT_EQ(module.clickCount().Value(), 2);  // exactly one second old still counts
    clock.now = 101.6f;
    module.FixedUpdate();
    EXPECT_EQ(module.clickCount().Value(), 0);
    EXPECT_FLOAT_EQ(module.clickCountFract(), 0);
}

TEST_F(TempSpeedupModuleTest, PaysNothingBeforeTheFirstComputationAndZeroWithoutGenerators) {
    module.Push();
    // Empty means not yet computed, which differs from the 0 that LateUpdate gives when there are
    // no generators.
    EXPECT_EQ(module.revenueForClick().Value(), std::nullopt);
    module.LateUpdate();
    EXPECT_EQ(module.revenueForClick().Value(), 0.0);
    module.Push();
    EXPECT_EQ(Soft(), 0);
}

TEST_F(TempSpeedupModuleTest, ATapPaysOneSecondOfAllIncomeAsOfTheLastFrame) {
    Generator& first = Added("p1", 40);
    first.Build();
    Added("p2", 60).Build();
    Added("p3", 1'000);  // unbuilt: earns nothing
    module.LateUpdate();
    EXPECT_EQ(module.revenueForClick().Value(), 100.0);
    module.Push();
    EXPECT_EQ(Soft(), 100);

    first.Upgrade(1);  // p1 now earns 80
    module.Push();
    // The upgrade is not seen yet, so this tap still pays 100.
    EXPECT_EQ(Soft(), 200);  // until the frame ends
    module.LateUpdate();
    module.Push();
    // 200 plus the new income of 80 + 60 = 140.
    EXPECT_EQ(Soft(), 340);

    BoostBalanceData tenfold;
    tenfold.RateMultiplier = {{"p2", 10}};
    balance.Boosts["Tenfold"] = tenfold;
    boosts.ApplyBoost(BoostId("Tenfold"), true);
    module.LateUpdate();
    // The boost reaches p2 alone: 80 + 60 x 10 = 680.
    EXPECT_EQ(module.revenueForClick().Value(), 680.0);
}

TEST_F(TempSpeedupModuleTest, EveryTapAsksForAnInterstitialThatTheAdServiceMayRefuse) {
    ads.allowed = false;
    // LateUpdate has not run, so these taps have no revenue to pay, yet they still ask for the ad.
    TapEvery(0.1f, 2);
    EXPECT_EQ(ads.asked.size(), 2u);
    EXPECT_TRUE(ads.shown.empty());

    ads.allowed = true;
    TapEvery(0.1f, 1);
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown[0], std::make_pair(AdType::Interstitial, std::string("speedupForClick")));
}

}  // namespace
}  // namespace hb
