#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/SqlitePreferencesStore.h"
#include "support/TempDir.h"

namespace hb {
namespace {

TEST(SqlitePreferencesStore, KeepsValuesAcrossReopening) {
    const hb::testing::TempDir dir;
    const std::filesystem::path dataDir = dir.Path() / "nested" / "heartbloom";
    const std::string awkwardKey = "it's; DROP TABLE prefs; --";
    const std::string binaryValue = std::string("a\0b", 3) + "\xc3\xa4{\"x\":1}";
    {
        auto store = SqlitePreferencesStore::OpenInDirectory(dataDir);
        EXPECT_FALSE(store->Get("PlayerStateData"));
        EXPECT_FALSE(store->Has("PlayerStateData"));
        store->Set("PlayerStateData", "{}");
        store->Set("PlayerStateData", "{\"Exp\":1}");
        store->SetMany({{awkwardKey, binaryValue}, {"other", ""}});
        EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.sqlite-wal"));  // WAL journal
    }
    const SqlitePreferencesStore reopened(dataDir / SqlitePreferencesStore::FileName);
    EXPECT_EQ(reopened.Get("PlayerStateData"), "{\"Exp\":1}");
    EXPECT_EQ(reopened.Get(awkwardKey), binaryValue);
    EXPECT_TRUE(reopened.Has("other"));
    EXPECT_EQ(reopened.Get("other"), "");
}

TEST(SqlitePreferencesStore, AFileThatIsNoDatabaseIsAnError) {
    const hb::testing::TempDir dir;
    const auto file = dir.Write("prefs.sqlite", "this is not a database, just some text long enough");
    try {
        SqlitePreferencesStore store(file);
        FAIL() << "opened a text file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace hb
