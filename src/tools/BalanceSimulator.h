#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace hb {

/// `heartbloom --simulate DAYS [--player KIND] [--out DIR]`: a balance simulation of a new game
/// on a jumping clock. The game keeps its save and local files in a temporary folder, removed at
/// the end; the player's own save is never touched. Shows a progress bar on `err` for runs of a
/// day or more, writes DIR/progress.csv and DIR/events.csv (see `PacingRecorder`) and prints the
/// pacing summary with the simulator's speed on `out`. The game's log lines are counted, not shown.
class BalanceSimulator {
public:
    /// Exit status when the simulation stops (a bug, not bad input).
    static constexpr int FailureExitCode = 1;

    /// `defaultAssets`: the game data folder when --assets is not given.
    BalanceSimulator(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& out,
                     std::ostream& err);

    /// 0 when the run ended with its summary; CommandLine::UsageExitCode when the game data or the
    /// output folder cannot be used; FailureExitCode otherwise.
    int Run();

private:
    const CommandLine& _options;
    std::filesystem::path _defaultAssets;
    std::ostream& _out;
    std::ostream& _err;
};

}  // namespace hb
