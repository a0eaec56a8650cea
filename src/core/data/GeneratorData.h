#pragma once

#include <numeric>
#include <vector>

namespace hb {

/// The stored part of one place's generator.
struct GeneratorData {
    static constexpr const char* TypeName = "Core.Data.GeneratorData, Core";

    bool IsActive = false;                         // built
    int GeneratorLevel = 0;                        // total level of older saves; 0 once migrated
    std::vector<int> GeneratorLevels{0, 0, 0, 0};  // level of each skill
    double StoredCurrency = 0;                     // soft currency waiting to be collected
    double LastCollectTime = 0;                    // time stamp at which the current cycle started
    bool IsAutomated = false;

    /// The total level: the sum of the skill levels.
    int GetGeneratorLevel() const {
        return std::accumulate(GeneratorLevels.begin(), GeneratorLevels.end(), 0);
    }

    template <class V>
    void VisitFields(V& v) {
        v("IsActive", IsActive);
        v("GeneratorLevel", GeneratorLevel);
        v("GeneratorLevels", GeneratorLevels);
        v("StoredCurrency", StoredCurrency);
        v("LastCollectTime", LastCollectTime);
        v("IsAutomated", IsAutomated);
    }
};

}  // namespace hb
