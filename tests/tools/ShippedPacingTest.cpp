/*
 * Plays the shipped content for six game hours, once with ads and once without, and requires that
 * the printed pacing summary shows no failed target. It joins the simulation, the recorder and the
 * summary, so a change to the balance data that upsets the pacing fails here.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/log/Logger.h"
#include "tools/BalanceSimulation.h"
#include "tools/PacingRecorder.h"
#include "tools/PacingSummary.h"
#include "tools/ScratchFolder.h"

namespace hb {
namespace {

// The pacing summary of a new game of the shipped content played for six game hours: long
// enough for three resets.
std::string SixHoursOf(PlayerKind player) {
    const LogCapture quiet;
    const ScratchFolder data;
    BalanceSimulation::Options options;
    options.player = player;
    options.seconds = 6 * 3600;
    options.assets = HEARTBLOOM_ASSETS_DIR;
    options.dataDir = data.Path();
    PacingRecorder recorder(nullptr, nullptr, options.startMs);
    BalanceSimulation simulation(options, recorder);
    simulation.Start();
    simulation.Play();
    std::ostringstream summary;
    PacingSummary(recorder.Report(), player).Write(summary);
    return summary.str();
}

TEST(ShippedPacing, TheContentMeetsEveryPacingTargetWithAndWithoutAdvertisements) {
    for (const PlayerKind player : {PlayerKind::Active, PlayerKind::NoAds}) {
        SCOPED_TRACE(PlayerKindName(player));
        const std::string summary = SixHoursOf(player);
        EXPECT_EQ(summary.find("MISSED"), std::string::npos) << summary;
        // A target the run stopped short of fails as well; a shorter run could leave the third
        // reset open and trip this check.
        EXPECT_EQ(summary.find("not reached"), std::string::npos) << summary;
    }
}

}  // namespace
}  // namespace hb
