#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "support/TempDir.h"
#include "tools/BalanceSimulation.h"
#include "tools/PacingRecorder.h"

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
    const testing::TempDir data;
    BalanceSimulation::Options options;
    options.player = player;
    options.seconds = seconds;
    options.clock = clock;
    options.assets = HEARTBLOOM_ASSETS_DIR;
    options.dataDir = data.Path();
    options.recordTurns = true;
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
        EXPECT_EQ(jumps.turns, frames.turns) << "the same decisions at the same times";
        EXPECT_EQ(jumps.save, frames.save);
        EXPECT_EQ(jumps.report.resetSec, frames.report.resetSec);
        EXPECT_EQ(jumps.report.offersTaken, frames.report.offersTaken);
        // The hour is worth comparing: the tutorial, builds and (for the active player) offers.
        EXPECT_TRUE(jumps.report.tutorialDoneSec);
        EXPECT_GE(jumps.report.builds, 6);
        EXPECT_EQ(jumps.report.offersTaken > 0, player == PlayerKind::Active);
    }
}

}  // namespace
}  // namespace hb
