/*
 * Tests the SQLite store behind the saved preferences: values survive reopening, keys are listed
 * by plain prefix, and a batch of sets and removals is applied whole or not at all.
 * OpenInDirectory creates the data directory where needed, while the constructor opens a given
 * database file directly. The tests use the constructor to look at the file afresh, and a raw
 * SQLite connection to make a write fail.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(SqlitePreferencesStore, KeepsValuesAcrossReopening) {
    const hb::testing::TempDir dir;
    const std::filesystem::path dataDir = dir.Path() / "nested" / "heartbloom";
    const std::string awkwardKey = "it's; DROP TABLE prefs; --";
    // The explicit length 3 keeps the zero byte, which would otherwise end the string after "a".
    // Values must come back byte for byte.
    const std::string binaryValue = std::string("a\0b", 3) + "\xc3\xa4{\"x\":1}";
    {
        auto store = SqlitePreferencesStore::OpenInDirectory(dataDir);
        EXPECT_FALSE(store->Get("PlayerStateData"));
        EXPECT_FALSE(store->Has("PlayerStateData"));
        store->Set("PlayerStateData", "{}");
        store->Set("PlayerStateData", "{\"Exp\":1}");
        store->SetMany({{awkwardKey, binaryValue}, {"other", ""}});
        // SQLite normally deletes the WAL file when the last connection closes, so this has to be
        // checked inside the block.
        EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.sqlite-wal"));  // WAL journal
    }
    const SqlitePreferencesStore reopened(dataDir / SqlitePreferencesStore::FileName);
    EXPECT_EQ(reopened.Get("PlayerStateData"), "{\"Exp\":1}");
    EXPECT_EQ(reopened.Get(awkwardKey), binaryValue);
    EXPECT_TRUE(reopened.Has("other"));
    // An empty value is stored as such and differs from a missing key, for which Get returns no
    // value.
    EXPECT_EQ(reopened.Get("other"), "");
}

TEST(SqlitePreferencesStore, AppliesSetsAndRemovalsTogetherAndListsKeysByPrefix) {
    const hb::testing::TempDir dir;
    auto store = SqlitePreferencesStore::OpenInDirectory(dir.Path());
    store->SetMany({{"save.b", "2"}, {"save.a", "1"}, {"save", "0"}, {"savings", "x"}, {"sav", "y"}});
    // Sets save.c and removes save.a in one call. Removing a key that does not exist is no error.
    store->Apply({{{"save.c", "3"}}, {"save.a", "absent"}});
    EXPECT_EQ(store->KeysStartingWith("save."), (std::vector<std::string>{"save.b", "save.c"}));
    // The list is sorted, and "savings" is left out because it shares only "sav" with the prefix.
    EXPECT_EQ(store->KeysStartingWith("save"), (std::vector<std::string>{"save", "save.b", "save.c"}));
    EXPECT_TRUE(store->KeysStartingWith("%").empty());  // no pattern characters
}

// A write refused in the middle of a transaction (here by a trigger, as a full disk would refuse
// it) changes nothing: the previous save is intact.
TEST(SqlitePreferencesStore, AWriteFailingMidwayLeavesThePreviousValuesIntact) {
    const hb::testing::TempDir dir;
    auto store = SqlitePreferencesStore::OpenInDirectory(dir.Path());
    store->SetMany({{"PlayerStateData", "old save"}, {"backup", "old backup"}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / SqlitePreferencesStore::FileName).c_str(), &other), SQLITE_OK);
    // RAISE(ABORT) undoes only the statement that fired the trigger. The "new save" written
    // earlier in the same transaction goes away only if the store rolls back.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    try {
        store->Apply({{{"PlayerStateData", "new save"}, {"refused", "x"}}, {"backup"}});
        FAIL() << "the refused write went through";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write the save in " + dir.Path().string() + ": refused");
    }
    EXPECT_EQ(store->Get("PlayerStateData"), "old save");
    EXPECT_EQ(store->Get("backup"), "old backup");
    // Would fail or stay uncommitted if the broken transaction were left open. Reading through a
    // second connection shows that the value was committed.
    store->Set("PlayerStateData", "next save");  // the store still writes
    EXPECT_EQ(SqlitePreferencesStore(dir.Path() / SqlitePreferencesStore::FileName).Get("PlayerStateData"),
              "next save");
}

TEST(SqlitePreferencesStore, AFileThatIsNoDatabaseIsAnError) {
    const hb::testing::TempDir dir;
    const auto file = dir.Write("prefs.sqlite", "this is not a database, just some text long enough");
    try {
        // SQLite does not look at the content when it opens a file, so the constructor has to
        // touch the database to find the problem here.
        SqlitePreferencesStore store(file);
        FAIL() << "opened a text file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace hb
