/*
 * Plays the shipped content through BalanceSimulation and checks that a jumping clock leads to the
 * same game as frame-by-frame play, and that the idle player returns at a fixed interval to income
 * earned meanwhile. Each run has its own scratch folder and a PacingRecorder that the simulation
 * feeds; its report is read after Play returns. The second test also reads the CSV rows the
 * recorder writes as it goes.
 */
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "tools/BalanceSimulation.h"
#include "tools/PacingRecorder.h"
#include "tools/ScratchFolder.h"

namespace hb {
namespace {

struct Played {
    std::string save;  // the player state as the save document
    std::vector<double> turns;
    PacingReport report;
};

// A new game of the shipped content played for `seconds` on `clock`.
Played Play(PlayerKind player, BalanceSimulation::Clock clock, double seconds) {
    const LogCapture quiet;
    // Declared before the simulation that uses it, so the folder is destroyed after the
    // simulation.
    const ScratchFolder data;
    BalanceSimulation::Options options;
    options.player = player;
    options.seconds = seconds;
    options.clock = clock;
    options.assets = HEARTBLOOM_ASSETS_DIR;
    options.dataDir = data.Path();
    options.recordTurns = true;
    // Only the final report is needed here, so no progress stream is passed.
    PacingRecorder recorder(nullptr, nullptr, options.startMs);
    BalanceSimulation simulation(options, recorder);
    simulation.Start();
    simulation.Play();
    return {DataReader::GetData(simulation.State()), simulation.TurnTimes(), recorder.Report()};
}

TEST(BalanceSimulation, JumpingClockReachesTheStateOfFramePlayInAGameHour) {
    for (const PlayerKind player : {PlayerKind::Active, PlayerKind::NoAds}) {
        SCOPED_TRACE(PlayerKindName(player));
        const Played jumps = Play(player, BalanceSimulation::Clock::Jumps, 3600);
        const Played frames = Play(player, BalanceSimulation::Clock::Frames, 3600);
        // The times are doubles compared for exact equality, so a jump that lands even slightly
        // beside the frame of a decision fails the test.
        EXPECT_EQ(jumps.turns, frames.turns) << "the same decisions at the same times";
        EXPECT_EQ(jumps.save, frames.save);
        EXPECT_EQ(jumps.report.resetSec, frames.report.resetSec);
        EXPECT_EQ(jumps.report.offersTaken, frames.report.offersTaken);
        // The hour is worth comparing: the tutorial, five places and (for the active player) offers.
        EXPECT_TRUE(jumps.report.tutorialDoneSec);
        EXPECT_GE(jumps.report.builds, 5);
        // Checks both directions at once: the active player must have taken at least one offer and
        // the player without ads none.
        EXPECT_EQ(jumps.report.offersTaken > 0, player == PlayerKind::Active);
    }
}

TEST(BalanceSimulation, IdlePlayerOpensTheGameEveryFourHoursAndCatchesUpWhatItMissed) {
    const LogCapture quiet;
    const ScratchFolder data;
    BalanceSimulation::Options options;
    options.player = PlayerKind::Idle;
    options.seconds = 86400;
    options.assets = HEARTBLOOM_ASSETS_DIR;
    options.dataDir = data.Path();
    std::ostringstream progress;
    PacingRecorder recorder(&progress, nullptr, options.startMs);
    BalanceSimulation simulation(options, recorder);
    simulation.Start();
    simulation.Play();

    // After the tutorial one row per visit: the time and the soft currency earned since the reset.
    std::vector<std::pair<double, double>> visits;
    std::istringstream rows(progress.str());
    std::string row;
    std::getline(rows, row);  // the header
    while (std::getline(rows, row)) {
        double time = 0;
        double soft = 0;
        double hard = 0;
        double prestige = 0;
        double earned = 0;
        // Only the first five columns are read and the rest of the row is ignored. A row that
        // yields fewer than five numbers ends the test, because zeros left in the variables would
        // pass for data.
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf,%lf,%lf,%lf", &time, &soft, &hard, &prestige, &earned), 5)
            << row;
        if (time > *recorder.Report().tutorialDoneSec) {
            visits.emplace_back(time, earned);
        }
    }
    ASSERT_EQ(visits.size(), 6u) << "a day of visits every four hours, the last at the end";
    for (std::size_t i = 1; i < visits.size(); ++i) {
        SCOPED_TRACE(i);
        // With six visits the gaps ending at visits 1 to 4 must be exactly 14400 seconds. The last
        // gap is left out because the final row falls at the end of the run, not on the four-hour
        // step.
        if (i + 1 < visits.size()) {
            EXPECT_DOUBLE_EQ(visits[i].first - visits[i - 1].first, 4 * 3600);
        }
        EXPECT_GT(visits[i].second, visits[i - 1].second) << "the catch-up paid the hours away";
    }
}

}  // namespace
}  // namespace hb
