#pragma once

#include <optional>
#include <vector>

namespace hb {

/// What a balance simulation measured. Times are game seconds from the start of the simulation.
struct PacingReport {
    double playedSec = 0;
    std::optional<double> tutorialDoneSec{};
    std::optional<double> firstAutomationSec{};
    /// The first moment of each run (from the start or a reset to the next reset) at which the
    /// prestige reset was allowed.
    std::vector<double> resetPossibleSec{};
    /// Every prestige reset taken.
    std::vector<double> resetSec{};
    /// The first moment at which every place stood built.
    std::optional<double> allPlacesBuiltSec{};
    /// The longest stretch with nothing the player could buy, and where it began.
    double longestIdleSec = 0;
    double longestIdleFromSec = 0;
    int builds = 0;
    int offersTaken = 0;
};

}  // namespace hb
