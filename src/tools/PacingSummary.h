#pragma once

#include <iosfwd>

#include "app/CommandLine.h"
#include "tools/PacingReport.h"

namespace hb {

/// The pacing targets of the game and how a simulation met them, as the lines the simulator
/// prints at its end. Each target line ends with "met", "MISSED", or "not reached" when the
/// simulation stopped before it could tell.
class PacingSummary {
public:
    /// A new player finishes the tutorial sooner than this.
    static constexpr double TutorialTargetSec = 180;
    /// The first reset becomes possible in this window without advertisements...
    static constexpr double FirstResetEarliestSec = 45 * 60;
    static constexpr double FirstResetLatestSec = 120 * 60;
    /// ...and not before this with every offer taken.
    static constexpr double FirstResetWithAdsEarliestSec = 30 * 60;
    /// During active play something can always be bought within this time.
    static constexpr double LongestIdleTargetSec = 10 * 60;

    PacingSummary(const PacingReport& report, PlayerKind player) : _report(report), _player(player) {}

    void Write(std::ostream& out) const;

private:
    const PacingReport& _report;
    PlayerKind _player;
};

}  // namespace hb
