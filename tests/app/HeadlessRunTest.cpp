#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include "core/data/DataReader.h"
#include "platform/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace hb {
namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built game with `args` (paths here need no quoting) and collects its output.
RunResult RunGame(const std::string& args, const testing::TempDir& scratch) {
    const std::filesystem::path errFile = scratch.Path() / "stderr.txt";
    const std::string command = std::string(HEARTBLOOM_BINARY) + " " + args + " 2>" + errFile.string();
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return result;
    }
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    result.err = err.str();
    return result;
}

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
        const std::size_t at = text.find(c.shipped);
        ASSERT_NE(at, std::string::npos) << "the shipped " << c.file << " changed";
        text.replace(at, std::string_view(c.shipped).size(), c.broken);
        std::ofstream(assets / c.file, std::ios::trunc) << text;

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
    for (const char* args : {"--bogus", "--away 5", "--lang Deutsch", "--seconds -1"}) {
        SCOPED_TRACE(args);
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("heartbloom: "), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace hb
