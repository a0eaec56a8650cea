/*
 * Plays whole headless games through RunGame and judges them from outside: the exit code, the
 * summary on standard output, standard error, the log file and the stored preferences. Runs within
 * one test share a data directory, so a later run loads what an earlier one saved, and the order
 * of runs is part of most tests. Some tests spoil the store or a copy of the assets between runs
 * to see how the game recovers or refuses to start. An ordinary start exits with 0, a refused one
 * with 2.
 */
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
#include "app/HeadlessGame.h"
#include "app/RunGame.h"
#include "app/SavedGame.h"
#include "core/data/DataReader.h"
#include "core/data/SaveBackups.h"
#include "platform/InstanceLock.h"
#include "platform/LogFile.h"
#include "platform/SqlitePreferencesStore.h"
#include "support/FileLines.h"
#include "support/TempDir.h"

namespace hb {
namespace {

// GoogleTest makes a new fixture for each test, so each starts with an empty data directory and no
// save.
class HeadlessRun : public ::testing::Test {
protected:
    // `extra` follows the fixed options, so it can add to them but not leave out `--headless`; a
    // test that needs other options calls RunGame itself.
    RunResult Run(const std::string& extra = "") {
        return RunGame("--headless --data-dir " + data.Path().string() + " " + extra, scratch);
    }

    // Opens the preferences in the run's own data directory, so a test can read what a finished
    // run stored or plant a value for the next one.
    SqlitePreferencesStore Store() const { return testing::StoreIn(data.Path()); }
    PlayerState StoredState() const { return testing::SavedStateIn(data.Path()); }

    testing::TempDir data;
    // Handed to RunGame and used for altered copies of the assets, which keeps them out of the
    // data directory under test.
    testing::TempDir scratch;
};

TEST_F(HeadlessRun, StartsSavesAndPrintsOneSummaryLine) {
    const RunResult first = Run();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Anchored at both ends, so nothing else may be printed. Only the tutorial step is left open,
    // as any text up to the next semicolon.
    EXPECT_TRUE(
        std::regex_search(first.out, std::regex("^heartbloom: places 0/9 built; soft 0, hard 0, prestige 0; "
                                                "reborn 0; boosts running 0 timed, 0 permanent; "
                                                "tutorial [^;]+; save new\n$")))
        << first.out;
    EXPECT_TRUE(Store().Has("PlayerStateData"));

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
    // Has to be read now: the second run saves into the same directory and replaces this state.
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
    // The soft total is compared only when no reset came between the two states, so the check does
    // not rely on how a reset treats that total.
    if (afterSecond.RebornCounter == afterFirst.RebornCounter) {
        EXPECT_GE(afterSecond.Currency.TotalEarned.at("Soft"), afterFirst.Currency.TotalEarned.at("Soft"));
    }
}

// The economy and the offline catch-up pinned on a fixed clock: a change of any figure fails.
// No reset comes in five minutes; the hour away pays the three automated places' cycles.
TEST_F(HeadlessRun, RunsFromAFixedStartRepeatTheirSummaryExactly) {
    // The rows depend on each other: the second run loads the save of the first, hence "save new"
    // and then "save loaded", and place1 goes on from L18 to L19. A row added or moved changes the
    // figures of those after it.
    const struct {
        const char* args;
        const char* want;
    } runs[] = {
        {"--seconds 300",
         "heartbloom: places 4/9 built (place1 L18 auto, place2 L16 auto, place3 L11 auto, place4 L6); "
         "soft 2.293M, hard 9, prestige 0; reborn 0; boosts running 1 timed, 4 permanent; tutorial "
         "upgrade-1; played 00:05:00; save new"},
        {"--seconds 60 --away 3600",
         "heartbloom: places 5/9 built (place1 L19 auto, place2 L17 auto, place3 L12 auto, place4 L7, "
         "place5 L1); soft 5.666M, hard 10, prestige 0; reborn 0; boosts running 1 timed, 4 permanent; "
         "tutorial upgrade-1; played 00:01:00; offline income 8.884M over 01:00:00; save loaded"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args);
        // The fixed start time takes the system clock out of the result, so the time away is
        // exactly 01:00:00 here, while the test above has to allow a few seconds. The fixed
        // language keeps the text independent of the machine.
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
    // Kept for the end of the test, where the same lines must turn up in the previous log: the
    // second run moves this file aside and starts a new one.
    const std::vector<std::string> firstLog = FileLines(data.Path() / LogFile::FileName);
    EXPECT_NE(std::find(firstLog.begin(), firstLog.end(), "info: [Social] initialized"), firstLog.end());

    const RunResult verbose = Run("--seconds 10 --verbose");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
    // The lines are joined again with a newline after each, so the log can be compared with
    // standard error as one text. With `--verbose` the two must be identical, not merely similar.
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
    // Called directly because Run would add `--headless` and a data directory, and the flag has to
    // work alone.
    const RunResult run = RunGame("--version", scratch);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, CommandLine::VersionLine() + "\n");
}

// An unreadable save is kept; the game goes on from the newest backup, or anew without one.
TEST_F(HeadlessRun, AnUnreadableSaveIsKeptAndTheSummarySaysWhatIsPlayed) {
    // The pass without backups comes first, while the directory is still fresh; the other pass
    // then plays 40 seconds to create some.
    for (const bool withBackups : {false, true}) {
        SCOPED_TRACE(withBackups ? "with backups" : "without backups");
        if (withBackups) {
            ASSERT_EQ(Run("--seconds 40").exitCode, 0);  // its autosaves leave backups
        }
        // Broken off after a key, so it cannot parse as JSON. Only the state is overwritten;
        // backups lie under keys of their own and survive.
        Store().Set("PlayerStateData", "{\"Exp\": ");
        const RunResult run = Run();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::smatch keys;
        // Group 1 is the key the unreadable text was moved to, group 2 what is played instead, and
        // group 3 the backup's key, which matches only after a restore. The matches point into
        // `run.out`, so `run` must outlive them.
        ASSERT_TRUE(std::regex_search(run.out, keys,
                                      std::regex("; save unreadable, kept under (PlayerStateData[^,]+), "
                                                 "(started anew|restored from (PlayerStateData\\.backup\\."
                                                 "recent\\.[0-9]+))\n$")))
            << run.out;
        // The broken text must be kept exactly as it was, not repaired or shortened.
        EXPECT_EQ(Store().Get(keys[1]), "{\"Exp\": ");
        EXPECT_EQ(keys[3].matched, withBackups);
        if (withBackups) {
            SqlitePreferencesStore store = Store();
            // The backup named in the summary has to be the newest one in the store.
            EXPECT_EQ(SaveBackups(store).NewestFirst().front(), keys[3]);
        }
    }
}

// An infinite clock stamp made the first frame loop forever; such stamps are ignored and the
// clock starts at the system time.
TEST_F(HeadlessRun, AClockStampThatIsNotFiniteOrBeforeTheGameIsIgnored) {
    // Leaves a valid save behind, so the runs below load it and only the clock stamp is bad.
    ASSERT_EQ(Run().exitCode, 0);
    for (const char* stamp : {"inf", "nan", "-1e15", "12x"}) {
        SCOPED_TRACE(stamp);
        // Planted anew for each case, before the run that has to read it.
        Store().Set(HeadlessGame::GameTimeKey, stamp);
        const RunResult run = Run("--seconds 2");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Offline income would stand between these two parts of the summary. Finding them side by
        // side shows that the bad stamp did not count as time away.
        EXPECT_NE(run.out.find("; played 00:00:02; save loaded"), std::string::npos) << run.out;
        const std::vector<std::string> log = FileLines(data.Path() / LogFile::FileName);
        EXPECT_NE(
            std::find(log.begin(), log.end(),
                      std::string("warning: [Headless] Ignoring an unreadable HeadlessGameTime: ") + stamp),
            log.end());
    }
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
        // Copying over existing files also restores the one the previous case broke, so each run
        // meets a single bad file.
        std::filesystem::copy(
            HEARTBLOOM_ASSETS_DIR, assets,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The temporary stream closes at the end of this statement, which puts the text on disk
        // before the game starts.
        std::ofstream(assets / c.file, std::ios::trunc) << c.text;
        const RunResult run = Run("--assets " + assets.string());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.wantInMessage), std::string::npos) << run.err;
    }
}

TEST_F(HeadlessRun, ASecondCopyOnTheSameDataDirectoryIsRefusedAndTouchesNothing) {
    // The test itself holds the lock in place of a running game, and keeps it until the end of the
    // test.
    const InstanceLock running(data.Path());
    const RunResult second = Run("--seconds 5");
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_TRUE(second.out.empty()) << second.out;
    EXPECT_EQ(second.err,
              "heartbloom: cannot start: another Heartbloom is running with " + data.Path().string() + "\n");
    // Not even the database file may be created, so the refusal must come before the store is
    // opened.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / SqlitePreferencesStore::FileName));
}

// These documents parse and have fields of the right types; what fails is how they fit together: a
// place or reward that does not exist, or a list too short for the skills.
TEST_F(HeadlessRun, GameDataWhoseReferencesDoNotHoldStopsAtStartWithExitTwo) {
    const std::filesystem::path assets = scratch.Path() / "assets";
    const struct {
        const char* file;
        const char* shipped;  // replaced in the shipped document by `broken`
        const char* broken;
        const char* wantInMessage;
    } cases[] = {
        {"Balance.json", R"("ResetRequirement": { "PlaceTaken": "place6" })",
         R"("ResetRequirement": { "PlaceTaken": "place66" })",
         "Balance.json, Common.ResetRequirement.PlaceTaken: unknown place \"place66\""},
        {"Balance.json", R"("MaxGeneratorLevels": [25, 25, 50, 100])", R"("MaxGeneratorLevels": [])",
         "Balance.json, Common.MaxGeneratorLevels: needs a level cap for each of the 4 skills, but lists 0"},
        {"Shop.json", R"("Reward": "genieReward")", R"("Reward": "genieGift")",
         "Shop.json, Categories.special.Items.genie.Reward: unknown reward \"genieGift\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wantInMessage);
        std::filesystem::copy(
            HEARTBLOOM_ASSETS_DIR, assets,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::stringstream read;
        read << std::ifstream(assets / c.file).rdbuf();
        std::string text = read.str();
        // The replacement needs the shipped text to the letter. When the assets are edited and it
        // is no longer found, the assertion stops here, since `replace` would throw for a position
        // of npos.
        const std::size_t at = text.find(c.shipped);
        ASSERT_NE(at, std::string::npos) << "the shipped " << c.file << " changed";
        text.replace(at, std::string_view(c.shipped).size(), c.broken);
        std::ofstream(assets / c.file, std::ios::trunc) << text;

        // Asks for a minute of play, so a game that started in spite of the bad data would have
        // had time to leave a state in the store.
        const RunResult run = Run("--seconds 60 --assets " + assets.string());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("heartbloom: cannot start: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.wantInMessage), std::string::npos) << run.err;
        EXPECT_FALSE(
            SqlitePreferencesStore(data.Path() / SqlitePreferencesStore::FileName).Has(DataReader::STATE_KEY))
            << "stopped before any play or save";
    }
}

TEST_F(HeadlessRun, UnusableOptionsExitWithTwo) {
    // Run already passes `--headless`, so `--away 5` is refused for the missing `--seconds`.
    for (const char* args : {"--bogus", "--away 5", "--lang Deutsch", "--seconds -1"}) {
        SCOPED_TRACE(args);
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("heartbloom: "), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace hb
