#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "app/CommandLine.h"
#include "app/RunGame.h"
#include "core/data/DataReader.h"
#include "platform/LogFile.h"
#include "platform/SqlitePreferencesStore.h"
#include "support/FileLines.h"
#include "support/TempDir.h"

namespace hb {
namespace {

class HeadlessRun : public ::testing::Test {
protected:
    RunResult Run(const std::string& extra = "") {
        return RunGame("--headless --data-dir " + data.Path().string() + " " + extra, scratch);
    }

    PlayerState StoredState() const {
        const SqlitePreferencesStore store(data.Path() / SqlitePreferencesStore::FileName);
        const std::optional<std::string> text = store.Get(DataReader::STATE_KEY);
        EXPECT_TRUE(text);
        return DataReader::GetObject<PlayerState>(text.value_or("{}"), DataReader::STATE_KEY);
    }

    testing::TempDir data;
    testing::TempDir scratch;
};

TEST_F(HeadlessRun, StartsSavesAndPrintsOneSummaryLine) {
    const RunResult first = Run();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(
        std::regex_search(first.out, std::regex("^heartbloom: places 0/9 built; soft 0, hard 0, prestige 0; "
                                                "reborn 0; boosts running 0 timed, 0 permanent; "
                                                "tutorial [^;]+; save new\n$")))
        << first.out;
    EXPECT_TRUE(
        SqlitePreferencesStore(data.Path() / SqlitePreferencesStore::FileName).Has("PlayerStateData"));

    const RunResult second = Run();
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("; save loaded"), std::string::npos) << second.out;
}

TEST_F(HeadlessRun, PlaysOnAVirtualClockAndTheNextRunContinuesWithOfflineIncome) {
    const RunResult first = Run("--seconds 120");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(std::regex_search(first.out, std::regex("places [1-9]/9 built \\(place1 L[0-9]+")))
        << first.out;
    EXPECT_NE(first.out.find("; played 00:02:00"), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("offline income"), std::string::npos) << "nothing to catch up on a first run";
    const PlayerState afterFirst = StoredState();

    const RunResult second = Run("--seconds 10 --away 3600");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("; save loaded"), std::string::npos) << second.out;
    // An hour and the few seconds of real time between the runs.
    EXPECT_TRUE(std::regex_search(second.out, std::regex("; offline income [1-9][^ ]* over 01:00:0[0-9];")))
        << second.out;
    // Flowers are never spent, and the resets count on: the second run went on from the first.
    const PlayerState afterSecond = StoredState();
    EXPECT_GE(afterSecond.Currency.Currencies->at("Prestige"),
              afterFirst.Currency.Currencies->at("Prestige"));
    EXPECT_GE(afterSecond.RebornCounter, afterFirst.RebornCounter);
    if (afterSecond.RebornCounter == afterFirst.RebornCounter) {
        EXPECT_GE(afterSecond.Currency.TotalEarned.at("Soft"), afterFirst.Currency.TotalEarned.at("Soft"));
    }
}

// The economy and the offline catch-up pinned on a fixed clock: a change of any figure fails.
// After the reset at about four minutes, the hour away pays the automated first place's cycles.
TEST_F(HeadlessRun, RunsFromAFixedStartRepeatTheirSummaryExactly) {
    const struct {
        const char* args;
        const char* want;
    } runs[] = {
        {"--seconds 300",
         "heartbloom: places 5/9 built (place1 L154 auto, place2 L55, place3 L39, place4 L22, place5 L2); "
         "soft 132.5K, hard 16, prestige 52; reborn 1; boosts running 1 timed, 1 permanent; tutorial "
         "upgrade-1; played 00:05:00; save new"},
        {"--seconds 60 --away 3600",
         "heartbloom: places 5/9 built (place1 L156 auto, place2 L56, place3 L41, place4 L24, place5 L3); "
         "soft 110.9K, hard 2, prestige 114; reborn 2; boosts running 1 timed, 2 permanent; tutorial "
         "upgrade-1; played 00:01:00; offline income 16.35M over 01:00:00; save loaded"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args);
        const RunResult result = Run(std::string("--start-time 2026-01-01T00:00:00Z --lang en ") + run.args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, std::string(run.want) + "\n");
    }
}

TEST_F(HeadlessRun, TheLogGoesToTheDataDirectoryAndWithVerboseToStandardErrorToo) {
    const RunResult quiet = Run("--seconds 10");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 1) << quiet.out;
    const std::vector<std::string> firstLog = FileLines(data.Path() / LogFile::FileName);
    EXPECT_NE(std::find(firstLog.begin(), firstLog.end(), "info: [Social] initialized"), firstLog.end());

    const RunResult verbose = Run("--seconds 10 --verbose");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
    std::string log;
    for (const std::string& line : FileLines(data.Path() / LogFile::FileName)) {
        log += line + "\n";
    }
    EXPECT_NE(log.find("[Data] Stored state: "), std::string::npos) << log;
    EXPECT_EQ(verbose.err, log);
    EXPECT_EQ(FileLines(data.Path() / LogFile::PreviousFileName), firstLog);
}

TEST_F(HeadlessRun, VersionPrintsTheProjectVersion) {
    EXPECT_TRUE(std::regex_match(CommandLine::VersionLine(), std::regex("heartbloom [0-9]+(\\.[0-9]+)+")))
        << CommandLine::VersionLine();
    const RunResult run = RunGame("--version", scratch);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, CommandLine::VersionLine() + "\n");
}

TEST_F(HeadlessRun, AnUnreadableSaveIsKeptAndTheSummarySaysSo) {
    {
        SqlitePreferencesStore store(data.Path() / SqlitePreferencesStore::FileName);
        store.Set("PlayerStateData", "{\"Exp\": ");
    }
    const RunResult run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch key;
    ASSERT_TRUE(
        std::regex_search(run.out, key, std::regex("save unreadable, kept under (PlayerStateData[^,]+)")))
        << run.out;
    SqlitePreferencesStore store(data.Path() / SqlitePreferencesStore::FileName);
    EXPECT_EQ(store.Get(key[1]), "{\"Exp\": ");
}

TEST_F(HeadlessRun, BadGameDataStopsWithExitTwoNamingTheFileAndPlace) {
    const std::filesystem::path assets = scratch.Path() / "assets";
    const struct {
        const char* what;
        const char* file;
        const char* text;
        const char* wantInMessage;
    } cases[] = {
        {"balance does not parse", "Balance.json", "{\n  \"Places\": {\n    \"place1\": ]\n",
         "Balance.json, line 3"},
        {"balance field of the wrong type", "Balance.json", R"({"Places": {"place1": {"Price": true}}})",
         "Balance.json, Places.place1.Price"},
        {"shop does not parse", "Shop.json", "{ \"Categories\": {\n\n  oops", "Shop.json, line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::copy(
            HEARTBLOOM_ASSETS_DIR, assets,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::ofstream(assets / c.file, std::ios::trunc) << c.text;
        const RunResult run = Run("--assets " + assets.string());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.wantInMessage), std::string::npos) << run.err;
    }
}

TEST_F(HeadlessRun, UnusableOptionsExitWithTwo) {
    for (const char* args : {"--bogus", "--away 5", "--lang Deutsch", "--seconds -1"}) {
        SCOPED_TRACE(args);
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("heartbloom: "), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace hb
