/*
 * Checks the backups that StateStorage makes of the save it replaces, and how Load falls back on
 * them. Every save goes into an in-memory store under a clock the test moves by hand, so slots and
 * dates are predictable. Recent backups and one backup per day are kept under separate key
 * prefixes, and SaveBackups lists them newest first. A last group covers a store that refuses to
 * write and the date used in the day keys.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/data/SaveBackups.h"
#include "core/data/StateStorage.h"
#include "core/log/Logger.h"
#include "support/FailingPreferencesStore.h"
#include "support/MemoryPreferencesStore.h"

namespace hb {
namespace {

constexpr double kMinuteMs = 60'000;
constexpr double kDayMs = 86'400'000;

class SaveBackupsTest : public ::testing::Test {
protected:
    SaveBackupsTest() { balance.Places["p1"] = {}; }

    /// Saves a state whose soft balance is `soft`, a minute after the previous save.
    void SaveSoft(double soft) {
        // The clock moves before the save, so no two of these saves share a stamp, and ten of them
        // still fall on the same UTC day.
        now += kMinuteMs;
        storage.Save(State(soft));
    }
    PlayerState State(double soft) const {
        PlayerState state = *PlayerState::CreateNew(balance, 0, 0, 0);
        (*state.Currency.Currencies)["Soft"] = soft;
        return state;
    }
    /// The soft balance of each backup, newest first: the recent ones, then the days.
    std::vector<double> Backups(const char* prefix) {
        std::vector<double> softs;
        for (const std::string& key : SaveBackups(store).NewestFirst()) {
            // Finding the prefix at position 0 means the key starts with it; the order of
            // NewestFirst is kept.
            if (key.rfind(prefix, 0) == 0) {
                softs.push_back(
                    DataReader::GetObject<PlayerState>(*store.Get(key), key).Currency.Currencies->at("Soft"));
            }
        }
        return softs;
    }

    double now = 1'766'400'000'000;  // 2025-12-22, 10:40 UTC
    BalanceData balance;
    testing::MemoryPreferencesStore store;
    // The clock reads the member on each call, so changing now affects the next save. The store is
    // declared first because the storage is built on it.
    StateStorage storage{store, [this] { return now; }};
};

TEST_F(SaveBackupsTest, KeepsTheFiveLatestReplacedSavesAndTheFirstOfEachOfSevenDays) {
    storage.Load(balance);
    // The first save replaces nothing and 9 is still the current save, so the newest backup is 8.
    // The day backup keeps 0, the first save replaced that day.
    for (int soft = 0; soft < 10; ++soft) {
        SaveSoft(soft);
    }
    EXPECT_EQ(Backups(SaveBackups::RecentPrefix), (std::vector<double>{8, 7, 6, 5, 4}));
    EXPECT_EQ(store.KeysStartingWith(SaveBackups::DayPrefix),
              std::vector<std::string>{"PlayerStateData.backup.day.2025-12-22"});
    EXPECT_EQ(Backups(SaveBackups::DayPrefix), std::vector<double>{0});

    SaveSoft(9);  // nothing changed: no backup of the same text
    EXPECT_EQ(Backups(SaveBackups::RecentPrefix), (std::vector<double>{8, 7, 6, 5, 4}));

    // A day backup carries the date of the save that replaced it. The save of 11 on the 23rd
    // stores 9, and that of 18 on the 30th stores 17. Seven days are kept, so the entries of the
    // 22nd and 23rd, 0 and 9, are gone.
    for (int day = 1; day <= 8; ++day) {
        now += kDayMs;
        SaveSoft(10 + day);
    }
    EXPECT_EQ(Backups(SaveBackups::DayPrefix), (std::vector<double>{17, 16, 15, 14, 13, 12, 11}));
    EXPECT_EQ(store.KeysStartingWith(SaveBackups::DayPrefix).back(), "PlayerStateData.backup.day.2025-12-30");
    EXPECT_EQ(Backups(SaveBackups::RecentPrefix), (std::vector<double>{17, 16, 15, 14, 13}));
}

TEST_F(SaveBackupsTest, AnUnreadableSaveIsRestoredFromTheNewestBackupThatReads) {
    storage.Load(balance);
    // After saves 0 to 3 the recent backups hold 2, 1 and 0. With the one holding 2 damaged below,
    // the restore has to arrive at 1.
    for (int soft = 0; soft < 4; ++soft) {
        SaveSoft(soft);
    }
    const std::vector<std::string> backups = SaveBackups(store).NewestFirst();
    ASSERT_EQ(backups.size(), 4u);              // three recent ones, one of the day
    store.Set(backups[0], "{\"Currency\": [");  // the newest backup does not read either
    store.Set(DataReader::STATE_KEY, "{\"Exp\": ");

    // A second storage over the same store stands for a restart: what it finds can only come from
    // the stored entries.
    StateStorage restarted(store, [this] { return now; });
    LogCapture log;
    const LoadResult loaded = restarted.Load(balance);
    EXPECT_TRUE(loaded.recoveredFromError);
    EXPECT_EQ(loaded.restoredFrom, backups[1]);
    EXPECT_EQ(loaded.state->Currency.Currencies->at("Soft"), 1);
    EXPECT_EQ(store.Get(loaded.backupKey), "{\"Exp\": ");
    EXPECT_NE(loaded.message.find("goes on from the backup " + backups[1]), std::string::npos)
        << loaded.message;
    EXPECT_TRUE(log.Contains("The backup " + backups[0] + " could not be read either"));

    now += kMinuteMs;
    restarted.Save(*loaded.state);  // the unreadable text is kept, but is no backup
    EXPECT_EQ(SaveBackups(store).NewestFirst(), backups);
}

// A save that is not written leaves the backups as they were: the next one takes the same slot.
TEST(SaveBackupsFailure, AFailedSaveTakesNoSlot) {
    testing::FailingPreferencesStore store;
    // The stamp never moves here, so the slot numbers must follow from the stored backups and not
    // from the time.
    StateStorage storage(store, [] { return 1'766'400'000'000.0; });
    PlayerState state;
    state.RebornCounter = 1;
    storage.Save(state);
    state.RebornCounter = 2;
    storage.Save(state);
    store.failure = "cannot write the save in /data: the disk is full";
    state.RebornCounter = 3;
    EXPECT_THROW(storage.Save(state), std::runtime_error);
    store.failure.clear();
    // The second save put state 1 into recent.0 and the day entry. The failed one must change
    // neither, so this retry puts state 2 into recent.1.
    storage.Save(state);
    EXPECT_EQ(SaveBackups(store).NewestFirst(),
              (std::vector<std::string>{"PlayerStateData.backup.recent.1", "PlayerStateData.backup.recent.0",
                                        "PlayerStateData.backup.day.2025-12-22"}));
    const std::string slot = store.Get("PlayerStateData.backup.recent.1").value_or("");
    EXPECT_EQ(DataReader::GetObject<PlayerState>(slot, "slot").RebornCounter, 2);
}

TEST(SaveBackupsDay, IsTheUtcDate) {
    EXPECT_EQ(SaveBackups::DayOf(0), "1970-01-01");
    // One millisecond before midnight UTC still belongs to the 22nd; the next millisecond starts
    // the 23rd.
    EXPECT_EQ(SaveBackups::DayOf(1'766'447'999'999), "2025-12-22");
    EXPECT_EQ(SaveBackups::DayOf(1'766'448'000'000), "2025-12-23");
}

}  // namespace
}  // namespace hb
