#pragma once

namespace hb {

/// The economy's formulas: stateless, shared by the logic and the screens that predict values.
class Calculator {
public:
    /// Prestige currency paid by a reset after `softAmount` soft currency was earned; whole,
    /// 0 when nothing (or a negative amount) was earned.
    static double GetPrestigeAmount(double softAmount);
    /// The price of the single level `toLevel` (not a sum).
    static double GetUpdatePrice(double baseCost, double rate, unsigned toLevel);
    /// The income bonus from prestige currency; income is multiplied by (result + 1).
    static double GetPrestigeMul(double prestigeCount, double factor, double boost);
    /// One batch before boosts; not floored.
    static double GetRawIncomeValue(double baseValue, double owned, double factor);
    /// `currentTime` halved once per level milestone; a step of 0 has no milestones.
    static double GetRawCollectTime(double currentTime, int level, int lessThen, int upLess, int upGreater);
    /// Progress from the last milestone towards the next, 0 to just below 1; 0 for a zero step.
    static float GetNextSpeedupProgress(int level, int lessThen, int upLess, int upGreater);
};

}  // namespace hb
