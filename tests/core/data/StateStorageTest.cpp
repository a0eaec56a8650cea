#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/data/StateStorage.h"
#include "core/log/Logger.h"
#include "support/MemoryPreferencesStore.h"

namespace hb {
namespace {

class StateStorageTest : public ::testing::Test {
protected:
    StateStorageTest() {
        balance.Places["p1"] = {};
        balance.Places["p2"] = {};
        balance.Places["p3"] = {};
    }

    BalanceData balance;
    testing::MemoryPreferencesStore store;
    StateStorage storage{store, [] { return 1'766'400'000'000.0; }};
};

TEST_F(StateStorageTest, FirstStartWritesNothing) {
    const LoadResult loaded = storage.Load(balance);
    ASSERT_TRUE(loaded.state);
    EXPECT_EQ(loaded.state->Generators.size(), 3u);
    EXPECT_FALSE(loaded.recoveredFromError);
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(StateStorageTest, SavedStateLoadsBackMigratedAndCompleted) {
    auto state = PlayerState::CreateNew(balance, 0, 0, 0);
    state->Generators.erase("p2");
    state->Generators["p3"].IsActive = true;
    state->Generators["p1"].GeneratorLevel = 30;
    storage.Save(*state);
    EXPECT_TRUE(store.Has(DataReader::STATE_KEY));

    const LoadResult loaded = storage.Load(balance);
    EXPECT_FALSE(loaded.recoveredFromError);
    EXPECT_EQ(loaded.state->Generators.begin()->first, "p1");
    EXPECT_EQ(std::next(loaded.state->Generators.begin())->first, "p2");  // added at load
    EXPECT_EQ(loaded.state->Generators.at("p1").GeneratorLevels, (std::vector<int>{25, 5, 0, 0}));
    EXPECT_TRUE(loaded.state->AcceleratorOpened);
}

TEST_F(StateStorageTest, UnreadableSaveIsKeptAndANewStateStarts) {
    const std::string cases[] = {
        R"({"Generators":{"p1":{"IsActive":tru}}})", R"({"Generators":{"p1":{"GeneratorLevels":"many"}}})",
        R"({"Settings":{"$type":"Core.Data.PlayerState, Core"}})",
        std::string(200'000, '['),  // deeper than the stack could follow
    };
    for (const std::string& text : cases) {
        store.Set(DataReader::STATE_KEY, text);
        LogCapture log;
        const LoadResult loaded = storage.Load(balance);
        EXPECT_TRUE(loaded.recoveredFromError) << text.substr(0, 60);
        EXPECT_EQ(store.Get(loaded.backupKey), text);
        EXPECT_EQ(loaded.backupKey.rfind("PlayerStateData.unreadable.1766400000000", 0), 0u)
            << loaded.backupKey;
        EXPECT_FALSE(loaded.state->Generators.at("p1").IsActive);
        EXPECT_TRUE(log.Contains("could not be read (PlayerStateData"));
        EXPECT_NE(loaded.message.find(loaded.backupKey), std::string::npos);
    }
    // Backups at the same stamp get keys of their own.
    EXPECT_EQ(store.Entries().size(), std::size(cases) + 1);
}

TEST(DataReaderStore, SavesAndLoadsThroughTheStore) {
    testing::MemoryPreferencesStore store;
    DataReader::SetStore(store);
    BalanceData balance;
    balance.Places["p1"] = {};
    auto state = DataReader::LoadStateFormPrefs(balance);
    (*state->Currency.Currencies)["Soft"] = 12;
    DataReader::SaveStateToPrefs(*state);
    EXPECT_EQ(DataReader::LoadStateFormPrefs(balance)->Currency.Currencies->at("Soft"), 12);
    DataReader::Reset();
    EXPECT_THROW(DataReader::LoadStateFormPrefs(balance), std::logic_error);
}

}  // namespace
}  // namespace hb
