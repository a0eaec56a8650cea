/*
 * Runs the save's import and export as the command line would, on a store in a temporary folder,
 * and checks the exit code, the messages and the stored entries. The fixture first writes a valid
 * save, then each test passes files to Run and compares the store with what it held before. A
 * refused import must leave each entry as it was, and an accepted one must keep the replaced save.
 */
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/SaveTransfer.h"
#include "core/data/DataReader.h"
#include "core/data/SaveBackups.h"
#include "platform/SqlitePreferencesStore.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace hb {
namespace {

/// A player state document with `members` after its "$type".
std::string StateDocument(std::string_view members) {
    // The type is written without a comma after it, so `members` must start with its own: `,
    // "RebornCounter": 3`. Empty members give a document with nothing but its type.
    std::string text = R"({"$type":"Core.Data.PlayerState, Core")";
    text += members;
    text += '}';
    return text;
}

class SaveTransferTest : public ::testing::Test {
protected:
    // Puts a save in place before each test, with a changed counter and its exact text kept in
    // `stored` to find it again among the backups.
    SaveTransferTest() {
        BalanceData balance;
        balance.Places["place1"] = {};
        auto state = PlayerState::CreateNew(balance, 7, 0, 0);
        state->RebornCounter = 2;
        stored = DataReader::GetData(*state);
        Store().Set(DataReader::STATE_KEY, stored);
    }

    // Opens the database file anew on each call, so the checks read what the import wrote and not
    // an object kept from before it.
    SqlitePreferencesStore Store() const {
        return SqlitePreferencesStore(data.Path() / SqlitePreferencesStore::FileName);
    }
    std::map<std::string, std::string> Entries() const {
        const SqlitePreferencesStore store = Store();
        std::map<std::string, std::string> entries;
        for (const std::string& key : store.KeysStartingWith("")) {
            entries[key] = store.Get(key).value_or("");
        }
        return entries;
    }
    int Run(const char* flag, const std::filesystem::path& file) {
        // Parses real arguments, so the flags are tested along with the transfer. Both streams are
        // emptied first, and each message found later belongs to the last run.
        CommandLine options = CommandLine::Parse({flag, file.string(), "--data-dir", data.Path().string()});
        out.str("");
        err.str("");
        return SaveTransfer(options, HEARTBLOOM_ASSETS_DIR, out, err).Run();
    }

    testing::TempDir data;
    testing::TempDir files;
    std::string stored;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveTransferTest, ABadFileIsRefusedWithItsReasonAndChangesNothing) {
    const struct {
        const char* what;
        std::string text;
        const char* wantInMessage;
    } cases[] = {
        {"not JSON", R"({"$type":"Core.Data.PlayerState, Core", "Exp": )", "bad.json, line 1, column"},
        {"not an object", "[1, 2]", "bad.json: expected an object"},
        {"another record", R"({"$type":"Core.Data.GeneratorData, Core","IsActive":true})",
         "names Core.Data.GeneratorData, Core"},
        {"no type", R"({"RebornCounter": 3})", "bad.json: \"$type\" is not \"Core.Data.PlayerState, Core\""},
        {"nothing of a state", StateDocument(""), "holds nothing of a player state"},
        {"wrong field type", StateDocument(R"(, "RebornCounter": "many")"),
         "bad.json, RebornCounter: expected an integer"},
        {"not finite",
         StateDocument(R"(, "Generators": {"place1": {"IsActive": true, "LastCollectTime": NaN}})"),
         "bad.json: Generators.place1.LastCollectTime is nan (not finite)"},
        {"out of range",
         StateDocument(R"(, "Currency": {"Currencies": {"Prestige": 1e308}}, "RebornCounter": -1)"),
         "Currency.Currencies.Prestige is 1e+308 (above 1e+150); RebornCounter is -1 (negative)"},
    };
    // Taken once for all the cases, with the keys as well as the values. A refused import that
    // added even a backup entry would show as a difference.
    const auto before = Entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run("--import", files.Write("bad.json", c.text)), 2);
        EXPECT_NE(err.str().find(c.wantInMessage), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("; the save is unchanged\n"), std::string::npos) << err.str();
        EXPECT_EQ(Entries(), before);
    }
    // A file that cannot be read ends with the same code 2 as one with bad content.
    EXPECT_EQ(Run("--import", files.Path() / "missing.json"), 2);
    EXPECT_NE(err.str().find("cannot read " + (files.Path() / "missing.json").string()), std::string::npos);
    EXPECT_EQ(Entries(), before);
}

TEST_F(SaveTransferTest, AnImportKeepsTheReplacedSaveAsABackupAndExportsBack) {
    // A stamp ahead of this machine's clock is no fault: the next load takes it as now.
    const std::string imported =
        StateDocument(R"(, "Generators": {"place1": {"IsActive": true, "LastCollectTime": 4e12}})");
    ASSERT_EQ(Run("--import", files.Write("good.json", imported)), 0) << err.str();
    EXPECT_NE(out.str().find("the replaced save is kept as a backup"), std::string::npos) << out.str();
    // The text is stored as it was given, not written out again from the parsed state.
    EXPECT_EQ(Store().Get(DataReader::STATE_KEY), imported);
    SqlitePreferencesStore store = Store();
    const std::vector<std::string> backups = SaveBackups(store).NewestFirst();
    ASSERT_EQ(backups.size(), 2u);  // the newest one and the day's
    EXPECT_EQ(store.Get(backups[0]), stored);

    const std::filesystem::path exported = files.Path() / "exported.json";
    ASSERT_EQ(Run("--export", exported), 0) << err.str();
    // Import and export together give back the same text, character for character.
    EXPECT_EQ(TextFile::Read(exported), imported);
}

}  // namespace
}  // namespace hb
