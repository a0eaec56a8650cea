/*
 * Checks what StateStorage does with a stored player state on its way in: migrate it, add missing
 * places, correct impossible values, or set unreadable text aside and start anew. The fixture
 * pairs an in-memory store with a fixed clock, so correction stamps and backup keys can be
 * compared exactly. Tests either save a state and load it again or write raw text under the state
 * key. The last test takes the same path through the static DataReader functions, which need a
 * store to be set first.
 */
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
        // Three places are the least that lets the accelerator migration open, as it looks from
        // the third one on.
        balance.Places["p1"] = {};
        balance.Places["p2"] = {};
        balance.Places["p3"] = {};
    }

    BalanceData balance;
    testing::MemoryPreferencesStore store;
    // With a clock that stands still, each unreadable save gets the same stamp, which forces the
    // storage to tell their keys apart.
    StateStorage storage{store, [] { return 1'766'400'000'000.0; }};
};

TEST_F(StateStorageTest, FirstStartWritesNothing) {
    const LoadResult loaded = storage.Load(balance);
    ASSERT_TRUE(loaded.state);
    EXPECT_EQ(loaded.state->Generators.size(), 3u);
    EXPECT_FALSE(loaded.recoveredFromError);
    // A new state stays in memory until Save is called; loading alone must not create an entry.
    EXPECT_TRUE(store.Entries().empty());
}

TEST_F(StateStorageTest, SavedStateLoadsBackMigratedAndCompleted) {
    auto state = PlayerState::CreateNew(balance, 0, 0, 0);
    // The save is made to look old in two ways: a place is missing and the level is still a single
    // number. Loading must repair both, with 30 becoming 25 + 5.
    state->Generators.erase("p2");
    state->Generators["p1"].GeneratorLevel = 30;
    storage.Save(*state);
    EXPECT_TRUE(store.Has(DataReader::STATE_KEY));

    const LoadResult loaded = storage.Load(balance);
    EXPECT_FALSE(loaded.recoveredFromError);
    EXPECT_EQ(loaded.state->Generators.begin()->first, "p1");
    EXPECT_EQ(std::next(loaded.state->Generators.begin())->first, "p2");  // added at load
    EXPECT_EQ(loaded.state->Generators.at("p1").GeneratorLevels, (std::vector<int>{25, 5, 0, 0}));
}

// The accelerator opens when a place from the third on in the save's own order is built: the
// migration runs before the missing places are added and the records take the balance's order.
TEST_F(StateStorageTest, TheAcceleratorMigrationSeesThePlacesInTheSavesOrder) {
    // In the second row p1 is first in the balance but third in the save, so it opens the
    // accelerator. In the third row p3 is the reverse and does not.
    const struct {
        std::vector<std::string> savedOrder;
        std::string built;
        bool opened;
    } cases[] = {
        {{"p1", "p3"}, "p3", false},  // third in the balance, second in the save
        {{"p2", "p3", "p1"}, "p1", true},
        {{"p3", "p1", "p2"}, "p3", false},
    };
    for (const auto& c : cases) {
        PlayerState state;
        for (const std::string& place : c.savedOrder) {
            state.Generators[place].IsActive = place == c.built;
            // A real stamp is needed because a built place with a stamp of 0 would be corrected at
            // load and add noise to the log.
            state.Generators[place].LastCollectTime = 1'766'400'000'000.0;
        }
        storage.Save(state);
        const LoadResult loaded = storage.Load(balance);
        EXPECT_EQ(loaded.state->AcceleratorOpened, c.opened) << c.built;
        EXPECT_EQ(loaded.state->Generators.begin()->first, "p1");
    }
}

TEST_F(StateStorageTest, UnreadableSaveIsKeptAndANewStateStarts) {
    // The first four texts fail in different ways: a broken word, a string where a list belongs, a
    // type name that does not fit, and extreme nesting.
    const std::string cases[] = {
        R"({"Generators":{"p1":{"IsActive":tru}}})",
        R"({"Generators":{"p1":{"GeneratorLevels":"many"}}})",
        R"({"Settings":{"$type":"Core.Data.PlayerState, Core"}})",
        std::string(200'000, '['),  // deeper than the stack could follow
        // JSON, but nothing of a player state: kept, not overwritten by a new game.
        "{}",
        R"({"IsActive":true,"GeneratorLevels":[3,0,0,0]})",
        "[]",
        "42",
    };
    for (const std::string& text : cases) {
        // Each round overwrites the state key, while the copies set aside in earlier rounds stay
        // in the store.
        store.Set(DataReader::STATE_KEY, text);
        LogCapture log;
        const LoadResult loaded = storage.Load(balance);
        // Only the start of the text is printed, since one case is 200,000 characters long.
        EXPECT_TRUE(loaded.recoveredFromError) << text.substr(0, 60);
        EXPECT_EQ(store.Get(loaded.backupKey), text);
        // Only the beginning of the key is compared, because later copies at the same stamp need
        // something more to differ.
        EXPECT_EQ(loaded.backupKey.rfind("PlayerStateData.unreadable.1766400000000", 0), 0u)
            << loaded.backupKey;
        EXPECT_FALSE(loaded.state->Generators.at("p1").IsActive);
        EXPECT_TRUE(log.Contains("could not be read (PlayerStateData"));
        EXPECT_NE(loaded.message.find(loaded.backupKey), std::string::npos);
    }
    // Backups at the same stamp get keys of their own.
    EXPECT_EQ(store.Entries().size(), std::size(cases) + 1);
}

// Values no play can produce (hand edits, older builds that wrote NaN as null) are corrected at
// load and named in the log: stamps become now, amounts their new value, counts their bounds.
TEST_F(StateStorageTest, ValuesThatCannotBePlayedAreCorrectedAndNamed) {
    constexpr double now = 1'766'400'000'000.0;
    // NaN and Infinity are not standard JSON, but the reader has to accept them here, or the whole
    // save would count as unreadable instead of being corrected value by value.
    store.Set(DataReader::STATE_KEY, R"({
        "Exp": NaN,
        "Currency": {"Currencies": {"Soft": -5, "Hard": 3, "Prestige": 1e308},
                     "TotalEarned": {"Soft": Infinity}},
        "BoostStartTime": {"Genie": 1e12},
        "Generators": {
            "p1": {"IsActive": true, "LastCollectTime": -Infinity, "StoredCurrency": NaN,
                   "GeneratorLevels": [99, -3, 0]},
            "p2": {"IsActive": true, "LastCollectTime": null},
            "p3": {"IsActive": false, "LastCollectTime": 0}},
        "PruchasedItems": {"gems": 1766400086400000},
        "PurchaseCounts": {"gems": -2},
        "RebornCounter": -1,
        "LastIngameTime": 0})");
    LogCapture log;
    const LoadResult loaded = storage.Load(balance);
    // Correcting values is not a recovery: the save counts as read, and no backup takes its place.
    ASSERT_FALSE(loaded.recoveredFromError) << loaded.message;
    const PlayerState& state = *loaded.state;
    const GeneratorData& p1 = state.Generators.at("p1");
    // Each row pairs the start of a log entry with the loaded value and the value wanted. Not
    // every excess is cut to its limit: level 99 becomes the cap of 25, but a Prestige of 1e308
    // becomes 0. The null stamp of p2 is read as 0 and then set to now, because that place is
    // built.
    const struct {
        const char* field;
        double value, want;
    } cases[] = {
        {"Exp was nan", state.Exp, 0},
        {"Currency.Currencies.Soft was -5", state.Currency.Currencies->at("Soft"), 0},
        {"Currency.Currencies.Prestige was 1e+308 (above 1e+150), now 0",
         state.Currency.Currencies->at("Prestige"), 0},
        {"Currency.TotalEarned.Soft was inf", state.Currency.TotalEarned.at("Soft"), 0},
        {"BoostStartTime.Genie was 1000000000000 (before the game existed)", state.BoostStartTime.at("Genie"),
         now},
        {"Generators.p1.GeneratorLevels was 3 skills (the balance has 4 caps), now 4 skills",
         static_cast<double>(p1.GeneratorLevels.size()), 4},
        {"Generators.p1.GeneratorLevels[0] was 99 (above 25), now 25",
         static_cast<double>(p1.GeneratorLevels[0]), 25},
        {"Generators.p1.GeneratorLevels[1] was -3", static_cast<double>(p1.GeneratorLevels[1]), 0},
        {"Generators.p1.StoredCurrency was nan", p1.StoredCurrency, 0},
        {"Generators.p1.LastCollectTime was -inf (not finite), now 1766400000000", p1.LastCollectTime, now},
        {"Generators.p2.LastCollectTime was 0", state.Generators.at("p2").LastCollectTime, now},
        {"PruchasedItems.gems was 1766400086400000 (in the future)", state.PruchasedItems.at("gems"), now},
        {"PurchaseCounts.gems was -2", static_cast<double>(state.PurchaseCounts.at("gems")), 0},
        {"RebornCounter was -1", static_cast<double>(state.RebornCounter), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.want) << c.field;
        // Exactly one mention: a correction must be neither silent nor reported twice.
        EXPECT_EQ(log.Count(c.field), 1) << c.field;
    }
    // Valid neighbours of corrected values stay as they were saved.
    EXPECT_EQ(state.Currency.Currencies->at("Hard"), 3);
    EXPECT_EQ(state.Generators.at("p3").LastCollectTime, 0) << "an unbuilt place has no cycle to start";
    EXPECT_EQ(state.LastIngameTime, 0);
    // The heading appears once, however many values were corrected.
    EXPECT_EQ(log.Count("[Data] PlayerStateData had values that cannot be played: "), 1);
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
    // The store is static state of DataReader while this one is a local of the test, so it has to
    // be released before the test ends. After that, loading throws instead of starting a new game.
    DataReader::Reset();
    EXPECT_THROW(DataReader::LoadStateFormPrefs(balance), std::logic_error);
}

}  // namespace
}  // namespace hb
