#pragma once

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Requirement.h"

namespace hb {

/// Global numbers of the balance.
struct CommonBalanceData {
    static constexpr const char* TypeName = "Core.Data.CommonBalanceData, Core";

    int LevelToIncrease = 0;  // below it the cycle halves every UpTimeLess levels
    int UpTimeLess = 0;
    int UpTimeGreater = 0;     // halving step from LevelToIncrease on
    double ResetRate = 0;      // carried, not read
    double PresigeFactor = 0;  // income bonus per flower
    std::string StartTutorialStep;
    std::optional<Requirement> ResetRequirement;
    double DelayBeforeDuplicateIncome = 0;  // seconds away before the doubled income is offered
    double DefaultMaxIncome = 0;            // stored amount that replaces an overflowed store
    std::vector<int> MaxGeneratorLevels{25, 25, 50, 100};  // cap per skill; a listed value replaces it

    /// The sum of the skill caps.
    int GetMaxGeneratorLevel() const {
        return std::accumulate(MaxGeneratorLevels.begin(), MaxGeneratorLevels.end(), 0);
    }

    template <class V>
    void VisitFields(V& v) {
        v("LevelToIncrease", LevelToIncrease);
        v("UpTimeLess", UpTimeLess);
        v("UpTimeGreater", UpTimeGreater);
        v("ResetRate", ResetRate);
        v("PresigeFactor", PresigeFactor);
        v("StartTutorialStep", StartTutorialStep);
        v("ResetRequirement", ResetRequirement);
        v("DelayBeforeDuplicateIncome", DelayBeforeDuplicateIncome);
        v("DefaultMaxIncome", DefaultMaxIncome);
        v("MaxGeneratorLevels", MaxGeneratorLevels);
    }
};

}  // namespace hb
