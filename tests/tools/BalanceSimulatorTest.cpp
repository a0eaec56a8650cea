/*
 * Runs the balance simulator command in-process and checks what a user of it sees: the exit code,
 * the text on both output streams and the CSV files in the chosen folder. One test follows a short
 * successful run from the summary to the files, the other gives it an output folder and an assets
 * folder it cannot use. Both go through Simulate, which replaces the console with string streams.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/BalanceSimulator.h"
#include "tools/ScratchFolder.h"

namespace hb {
namespace {

// Returns an empty list when the file cannot be opened, so a missing CSV shows up as a failed size
// check in the test.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

Result Simulate(const CommandLine& options) {
    std::ostringstream out;
    std::ostringstream err;
    // The simulator is a temporary that is gone after this statement, so the streams are read only
    // once it has finished with them.
    const int exitCode = BalanceSimulator(options, HEARTBLOOM_ASSETS_DIR, out, err).Run();
    return {exitCode, out.str(), err.str()};
}

TEST(BalanceSimulator, WritesTheProgressionTheMomentsAndTheSummary) {
    const ScratchFolder scratch;
    CommandLine options;
    // 0.05 days of 86400 seconds are 4320 game seconds, the figure expected in the summary and in
    // the last progress row.
    options.SimulateDays = 0.05;  // 72 minutes
    options.Player = PlayerKind::NoAds;
    options.Out = (scratch.Path() / "run").string();
    const Result run = Simulate(options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << "no progress bar for a short run";
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // figures that follow depend on the machine's speed and are left unchecked.
    EXPECT_EQ(
        run.out.rfind("heartbloom: simulated 0.05 days with the no-ads player: 4320 game seconds in ", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find(" game seconds per CPU second)\n  tutorial done "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n  game log "), std::string::npos) << run.out;

    const std::vector<std::string> progress = Lines(scratch.Path() / "run" / "progress.csv");
    // 4320 seconds hold 72 one-minute steps, which need 73 rows from 0 to 4320, plus the header.
    // The assertion also protects the indexing below.
    ASSERT_EQ(progress.size(), 1u + 73u) << "a header and a row a minute, both ends included";
    EXPECT_EQ(progress[0],
              "time_s,soft,hard,prestige,earned,income_per_s,places_built,levels,prestige_bonus,resets,"
              "offers_taken");
    EXPECT_EQ(progress[1].rfind("0.000,", 0), 0u) << progress[1];
    EXPECT_EQ(progress.back().rfind("4320.000,", 0), 0u) << progress.back();

    const std::vector<std::string> events = Lines(scratch.Path() / "run" / "events.csv");
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "time_s,run,run_time_s,event,subject,value");
    EXPECT_EQ(events[1], "0.000,0,0.000,build,place1,0") << "the tutorial's first step";
    // The tutorial's end is searched for instead of expected at a fixed row, so changes to the
    // steps before it do not break the test.
    EXPECT_NE(std::find_if(
                  events.begin(), events.end(),
                  [](const std::string& line) { return line.find(",tutorial-done,") != std::string::npos; }),
              events.end());
}

TEST(BalanceSimulator, UnusableFolderOrGameDataExitWithTwo) {
    const ScratchFolder scratch;
    // A regular file stands where a parent directory is needed, so creating the run folder below
    // it fails whatever the user's permissions are.
    std::ofstream(scratch.Path() / "file") << "not a folder";
    CommandLine badOut;
    badOut.SimulateDays = 0.01;
    badOut.Out = (scratch.Path() / "file" / "run").string();
    const Result out = Simulate(badOut);
    EXPECT_EQ(out.exitCode, CommandLine::UsageExitCode);
    EXPECT_NE(out.err.find("cannot write the CSV files in"), std::string::npos) << out.err;

    CommandLine badAssets;
    badAssets.SimulateDays = 0.01;
    badAssets.AssetsDir = (scratch.Path() / "no-assets").string();
    const Result assets = Simulate(badAssets);
    EXPECT_EQ(assets.exitCode, CommandLine::UsageExitCode);
    // A start that fails must explain itself on the error stream and leave the normal output
    // empty.
    EXPECT_EQ(assets.err.rfind("heartbloom: cannot start: ", 0), 0u) << assets.err;
    EXPECT_EQ(assets.out, "");
}

}  // namespace
}  // namespace hb
