/*
 * Checks the verdict that PacingSummary prints for each pacing target, using hand-made reports
 * instead of simulated games. Each case fills in just the report fields its target depends on,
 * prints the whole summary, picks out one row with Row and compares the end of that row with the
 * expected verdict. The cases sit on both sides of the limits, and some leave the target open
 * because the run ended too early.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/PacingSummary.h"

namespace hb {
namespace {

// The summary line of `report` for the row named `row`, or "" when there is none.
std::string Row(const PacingReport& report, PlayerKind player, const std::string& row) {
    std::ostringstream out;
    PacingSummary(report, player).Write(out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Rows are indented by two spaces, and the match must begin at the start of the line, so
        // the same words further along another row are not picked up.
        if (line.rfind("  " + row, 0) == 0) {
            return line;
        }
    }
    // An empty line cannot end with any of the verdicts, so a row that is missing from the summary
    // fails its case.
    return "";
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is compared first because the unsigned subtraction would wrap around for a text
    // shorter than the ending, such as an empty row tested against "met".
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PacingSummary, JudgesEachTargetAndSaysWhenTheRunStoppedShortOfIt) {
    const struct {
        const char* what;
        // The window for the first reset depends on the player: 2100 seconds is met for the active
        // player, while 2400 is still too early without ads. Without ads 3000 is met and 7800 is
        // too late.
        PlayerKind player;
        // Reset times count from the start of the game, so the second run's length is a
        // difference: 3600 and 6000 give a second run of 2400 seconds, which is shorter, while
        // 3600 and 7300 give 3700, which is longer.
        PacingReport report;
        const char* row;
        // A target is "MISSED" once it can no longer be met and "not reached" while it is still
        // open: places never all built count as missed after three resets, but as not reached
        // after one.
        const char* verdict;
    } cases[] = {
        {"tutorial in a minute", PlayerKind::Active, {.tutorialDoneSec = 62}, "tutorial done", "met"},
        {"tutorial at the limit", PlayerKind::Active, {.tutorialDoneSec = 180}, "tutorial done", "MISSED"},
        {"tutorial never done", PlayerKind::Active, {}, "tutorial done", "not reached"},
        {"no ads, reset possible at 50 min",
         PlayerKind::NoAds,
         {.resetPossibleSec = {3000}},
         "first reset possible",
         "met"},
        {"no ads, reset possible at 40 min",
         PlayerKind::NoAds,
         {.resetPossibleSec = {2400}},
         "first reset possible",
         "MISSED"},
        {"no ads, reset possible at 2 h 10",
         PlayerKind::NoAds,
         {.resetPossibleSec = {7800}},
         "first reset possible",
         "MISSED"},
        {"every offer, reset possible at 35 min",
         PlayerKind::Active,
         {.resetPossibleSec = {2100}},
         "first reset possible",
         "met"},
        {"every offer, reset possible at 20 min",
         PlayerKind::Active,
         {.resetPossibleSec = {1200}},
         "first reset possible",
         "MISSED"},
        {"second run shorter", PlayerKind::NoAds, {.resetSec = {3600, 6000}}, "second run shorter", "met"},
        {"second run longer", PlayerKind::NoAds, {.resetSec = {3600, 7300}}, "second run shorter", "MISSED"},
        {"one reset only", PlayerKind::NoAds, {.resetSec = {3600}}, "second run shorter", "not reached"},
        {"all places before the third reset",
         PlayerKind::NoAds,
         {.resetSec = {1000, 2000, 3000}, .allPlacesBuiltSec = 2500},
         "all places built",
         "met"},
        {"all places after the third reset",
         PlayerKind::NoAds,
         {.resetSec = {1000, 2000, 3000}, .allPlacesBuiltSec = 4000},
         "all places built",
         "MISSED"},
        {"never all places in three resets",
         PlayerKind::NoAds,
         {.resetSec = {1000, 2000, 3000}},
         "all places built",
         "MISSED"},
        {"never all places, one reset",
         PlayerKind::NoAds,
         {.resetSec = {1000}},
         "all places built",
         "not reached"},
        {"all places, no third reset yet",
         PlayerKind::NoAds,
         {.allPlacesBuiltSec = 900},
         "all places built",
         "met"},
        {"a wait of ten minutes", PlayerKind::NoAds, {.longestIdleSec = 600}, "longest wait to buy", "met"},
        {"a wait of eleven minutes",
         PlayerKind::Active,
         {.longestIdleSec = 660},
         "longest wait to buy",
         "MISSED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = Row(c.report, c.player, c.row);
        EXPECT_TRUE(EndsWith(line, c.verdict)) << line;
    }
    // Here the text is looked for anywhere in the row, and even 9999 seconds brings no verdict of
    // met or missed.
    EXPECT_NE(Row({.longestIdleSec = 9999}, PlayerKind::Idle, "longest wait to buy").find("not measured"),
              std::string::npos)
        << "the idle player is away between visits";
}

}  // namespace
}  // namespace hb
