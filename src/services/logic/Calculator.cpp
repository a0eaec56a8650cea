/*
 * Computes prices, incomes, cycle times and prestige values from their arguments alone, so equal
 * inputs give equal results wherever they are used.
 */
#include "services/logic/Calculator.h"

#include <cmath>

namespace hb {
namespace {

constexpr double kPrestigeDivisor = 1e8;
constexpr double kPrestigeExponent = 0.37;
constexpr double kPrestigeScale = 110;
constexpr double kRateScale = 0.1;
constexpr double kHalvingBase = 0.5;

// Integer division truncating toward zero; a division by 0 counts as 0.
int Steps(int value, int step) { return step == 0 ? 0 : value / step; }

// (value mod step) / span in single precision; 0 when either divisor is 0.
float Fraction(int value, int step, int span) {
    if (step == 0 || span == 0) {
        return 0.0f;
    }
    return static_cast<float>(value % step) / static_cast<float>(span);
}

}  // namespace

double Calculator::GetPrestigeAmount(double softAmount) {
    if (!(softAmount > 0)) {
        return 0;  // nothing earned; a negative or NaN total would make the power NaN
    }
    // A total of 1e8 makes the power 1 and pays 110; the fraction is dropped.
    return std::floor(std::pow(softAmount / kPrestigeDivisor, kPrestigeExponent) * kPrestigeScale);
}

double Calculator::GetUpdatePrice(double baseCost, double rate, unsigned toLevel) {
    // The price grows by a fixed ratio per level: a base of 100 at rate 10 doubles each time, so
    // level 3 costs 800.
    return std::floor(std::pow(1 + rate * kRateScale, static_cast<double>(toLevel)) * baseCost);
}

double Calculator::GetPrestigeMul(double prestigeCount, double factor, double boost) {
    return (factor + boost) * prestigeCount;
}

double Calculator::GetRawIncomeValue(double baseValue, double owned, double factor) {
    return baseValue * owned * factor;
}

double Calculator::GetRawCollectTime(double currentTime, int level, int lessThen, int upLess, int upGreater) {
    // With lessThen 100, upLess 25 and upGreater 100, level 60 gives 2 halvings, turning 8 into 2.
    // Level 100 gives 4 + 1 = 5, since the second term divides the whole level.
    const int halvings =
        level < lessThen ? Steps(level, upLess) : Steps(lessThen, upLess) + Steps(level, upGreater);
    if (halvings == 0) {
        return currentTime;
    }
    return std::pow(kHalvingBase, halvings) * currentTime;
}

float Calculator::GetNextSpeedupProgress(int level, int lessThen, int upLess, int upGreater) {
    if (level < lessThen) {
        return Fraction(level, upLess, upLess);
    }
    // Between the two thresholds progress runs from lessThen to upGreater: with 50 and 100, level
    // 75 gives 25 / 50 = 0.5.
    if (level < upGreater) {
        return Fraction(level - lessThen, upGreater, upGreater - lessThen);
    }
    return Fraction(level, upGreater, upGreater);
}

}  // namespace hb
