/*
 * Pins the results of Calculator's static functions for prices, prestige, income and cycle times
 * by calling them with literal arguments, so no test shares state with another. The tables take
 * levels on both sides of a milestone, and SCOPED_TRACE names the input that failed. Zero steps,
 * NaN and infinite results are checked beside ordinary values.
 */
#include <limits>

#include <gtest/gtest.h>

#include "services/logic/Calculator.h"

namespace hb {

TEST(Calculator, PrestigeAmountIsWholeAndGrowsWithThePowerOfEarnings) {
    const struct {
        double earned, want;
    } cases[] = {
        {0, 0},
        {5e7, 85},
        {1e8, 110},
        {1e9, 257},
        {1e12, 3321},
        {-1e9, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},  // never a NaN payout
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earned);
        EXPECT_EQ(Calculator::GetPrestigeAmount(c.earned), c.want);
    }
}

TEST(Calculator, UpdatePriceIsThePriceOfTheSingleLevel) {
    EXPECT_EQ(Calculator::GetUpdatePrice(100, 1.5, 0), 100);
    // A rate of 1.5 means 15% more per level, and the result is rounded down: 100 x 1.15^10 is
    // 404.56, hence 404.
    EXPECT_EQ(Calculator::GetUpdatePrice(100, 1.5, 10), 404);
    EXPECT_EQ(Calculator::GetUpdatePrice(100, 1.5, 4'000'000'000u),
              std::numeric_limits<double>::infinity());  // unsigned, not wrapped
}

TEST(Calculator, PrestigeBoostAddsToTheFactor) {
    EXPECT_EQ(Calculator::GetPrestigeMul(0, 0.1, 0.5), 0);
    EXPECT_DOUBLE_EQ(Calculator::GetPrestigeMul(10, 0.1, 0.5), 6);
    EXPECT_EQ(Calculator::GetRawIncomeValue(10, 3, 1.5), 45);
}

TEST(Calculator, CollectTimeHalvesAtMilestones) {
    // Level 99 has passed 25, 50 and 75, so 60 / 8 = 7.5; level 100 is the fourth halving and 200
    // the fifth.
    const struct {
        int level;
        double want;
    } cases[] = {{0, 60}, {24, 60}, {25, 30}, {99, 7.5}, {100, 3.75}, {199, 3.75}, {200, 1.875}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_DOUBLE_EQ(Calculator::GetRawCollectTime(60, c.level, 100, 25, 200), c.want);
    }
    EXPECT_EQ(Calculator::GetRawCollectTime(60, 50, 100, 0, 200), 60);  // a zero step has no milestones
    EXPECT_EQ(Calculator::GetRawCollectTime(60, 150, 100, 25, 0), 3.75);
}

TEST(Calculator, SpeedupProgressRunsFromOneMilestoneToTheNext) {
    // The span between milestones changes with the level: 150 is halfway from 100 to 200, while
    // 300 is halfway from 200 to 400.
    const struct {
        int level;
        float want;
    } cases[] = {{10, 0.4f},  {24, 0.96f},  {25, 0},  {100, 0},
                 {150, 0.5f}, {199, 0.99f}, {200, 0}, {300, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(Calculator::GetNextSpeedupProgress(c.level, 100, 25, 200), c.want);
    }
}

TEST(Calculator, SpeedupProgressWithAZeroStepIsZero) {
    EXPECT_EQ(Calculator::GetNextSpeedupProgress(10, 100, 0, 200), 0);
    EXPECT_EQ(Calculator::GetNextSpeedupProgress(150, 100, 25, 0), 0);
    EXPECT_EQ(Calculator::GetNextSpeedupProgress(0, 0, 0, 0), 0);
}

}  // namespace hb
