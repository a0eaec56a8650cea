/*
 * Runs the balance, state and shop tasks on small JSON documents in a temporary directory and an
 * in-memory preferences store. Results are read back from ServiceHolder; failures are caught as
 * errors that must name the file, the field and the problem. The balance goes first: the state
 * gets a record for each of its places, and the shop's references are checked against its places,
 * boosts and speed-ups. The last tests load the shipped documents and try a missing file.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "initialization/LoadBalanceTask.h"
#include "initialization/LoadShopDataTask.h"
#include "initialization/LoadStateTask.h"
#include "initialization/ServiceHolder.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

// The text holds a // comment, so the tests that use it also need the reader to accept comments in
// JSON.
constexpr const char* TwoPlaces = R"({
  // two places are enough here
  "Places": {"p1": {"Price": 0, "IncomeAmount": 1, "IncomeTime": 1, "Icon": "p1"},
             "p2": {"Price": 10, "IncomeAmount": 5, "IncomeTime": 2, "Icon": "p2"}}
})";
// No items; only the reward every build grants.
constexpr const char* BareShop = R"({"Categories": {}, "Rewards": {"newGeneratorReward": {}}})";

class LoadTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceHolder::Reset();
        // The directory starts without documents, so a test has to write a file before it runs the
        // task that loads it.
        ServiceHolder::Resources() = std::make_shared<TextResources>(dir.Path());
        ServiceHolder::Preferences() = store;
        // A fixed time makes the stamp in the backup key predictable.
        ServiceHolder::Time() = std::make_shared<ManualTimeUtils>(5000);
    }
    void TearDown() override {
        ServiceHolder::Reset();
        DataReader::Reset();
    }

    // Keeps the order the tasks depend on. An error in one leaves through here, so the later tasks
    // do not run: a bad balance is reported before the shop is looked at.
    void LoadAll() {
        LoadBalanceTask().Start();
        LoadStateTask().Start();
        LoadShopDataTask().Start();
    }

    /// The error that loading these documents stops with; the test fails when there is none.
    DataError LoadError(const std::string& balance, const std::string& shop) {
        // Both files are written anew on each call, so a test can go through many document pairs
        // in one directory.
        dir.Write("Balance.json", balance);
        dir.Write("Shop.json", shop);
        try {
            LoadAll();
        } catch (const DataError& error) {
            return error;
        }
        // ADD_FAILURE records the failure but does not leave the function, so a value still has to
        // be returned. The blank error then fails the caller's comparisons too.
        ADD_FAILURE() << "no error";
        return DataError("", "", "");
    }

    testing::TempDir dir;
    // The holder shares this store, so a test can put a save in before loading and look at the
    // entries afterwards.
    std::shared_ptr<testing::MemoryPreferencesStore> store =
        std::make_shared<testing::MemoryPreferencesStore>();
};

TEST_F(LoadTasksTest, LoadTheDocumentsAndANewStateWithAPlaceRecordPerBalancePlace) {
    dir.Write("Balance.json", TwoPlaces);
    dir.Write("Shop.json", BareShop);
    // Kept in a variable, unlike the temporaries below, because IsDone is asked after Start.
    LoadBalanceTask balanceTask;
    balanceTask.Start();
    EXPECT_TRUE(balanceTask.IsDone());
    LoadStateTask().Start();
    LoadShopDataTask().Start();

    ASSERT_TRUE(ServiceHolder::Balance());
    EXPECT_EQ(ServiceHolder::Balance()->Places.at("p2").Price, 10);
    ASSERT_TRUE(ServiceHolder::State());
    ASSERT_EQ(ServiceHolder::State()->Generators.size(), 2u);
    EXPECT_EQ(ServiceHolder::State()->Generators.begin()->first, "p1");
    // An empty key means that no unreadable save had to be set aside.
    EXPECT_TRUE(ServiceHolder::StateBackupKey().empty());
    ASSERT_TRUE(ServiceHolder::ShopData());
    EXPECT_TRUE(store->Entries().empty()) << "nothing is written before the first save";
}

TEST_F(LoadTasksTest, TheStoredStateIsLoadedAndCompletedWithMissingPlaces) {
    dir.Write("Balance.json", TwoPlaces);
    dir.Write("Shop.json", BareShop);
    // The save lists p1 but not p2. Loading must keep p1 active, as stored, and add p2 from the
    // balance as an inactive record, which gives two generators.
    store->Set(DataReader::STATE_KEY,
               R"({"Currency": {"Currencies": {"Soft": 42, "Hard": 1, "Prestige": 0}},
                   "Generators": {"p1": {"IsActive": true}}, "TutorialStep": "openShop"})");
    LoadAll();
    const PlayerState& state = *ServiceHolder::State();
    EXPECT_EQ(state.Currency.Currencies->at("Soft"), 42);
    EXPECT_EQ(state.TutorialStep, "openShop");
    ASSERT_EQ(state.Generators.size(), 2u);
    EXPECT_TRUE(state.Generators.at("p1").IsActive);
    EXPECT_FALSE(state.Generators.at("p2").IsActive);
}

TEST_F(LoadTasksTest, AnUnreadableSaveIsKeptUnderABackupKeyAndANewStateBegins) {
    dir.Write("Balance.json", TwoPlaces);
    dir.Write("Shop.json", BareShop);
    // Cut off where the value of Generators should begin, so it cannot be parsed.
    const std::string broken = R"({"Exp": 1, "Generators": )";
    store->Set(DataReader::STATE_KEY, broken);
    LoadAll();
    const std::string& key = ServiceHolder::StateBackupKey();
    ASSERT_FALSE(key.empty());
    // The backup must be the stored text, character for character, so nothing of the player's save
    // is lost when the new state begins.
    EXPECT_EQ(store->Get(key), broken);
    // "5000" has four characters, so a first match at size - 4 means that the key ends with the
    // time.
    EXPECT_EQ(key.find("5000"), key.size() - 4) << "stamped with the game clock: " << key;
    EXPECT_EQ(ServiceHolder::State()->Generators.size(), 2u);
}

TEST_F(LoadTasksTest, BadDocumentsStopWithTheFileAndWhereInTheMessage) {
    // The first and last rows are syntax errors, which are located by line: in the first, the
    // value after "Price" is missing on the third line of the text. The middle row parses but
    // holds text where a number belongs, so it is located by field name.
    const struct {
        const char* what;
        const char* balance;
        const char* shop;
        const char* wantFile;
        const char* wantWhere;
    } cases[] = {
        {"balance does not parse", "{\n  \"Places\": {\n    \"p1\": {\"Price\": }\n}", BareShop,
         "Balance.json", "line 3"},
        {"balance value of the wrong type", R"({"Places": {"p1": {"Price": "cheap"}}})", BareShop,
         "Balance.json", "Price"},
        {"shop does not parse", TwoPlaces, "{\"Categories\": [", "Shop.json", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = LoadError(c.balance, c.shop).what();
        // The full path is required in the message, not just the file name.
        EXPECT_NE(message.find((dir.Path() / c.wantFile).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.wantWhere), std::string::npos) << message;
    }
}

// Each case breaks one reference of a document that otherwise holds.
TEST_F(LoadTasksTest, AReferenceThatDoesNotHoldStopsTheLoadWithTheFileFieldAndProblem) {
    // Leaves the outermost brace open, so that a row can append further sections and close the
    // document itself.
    const std::string places = R"({"Places": {"p1": {"Icon": "p1"}, "p2": {"Icon": "p2"}})";
    // The balance for the shop rows. It defines boost "b" and speed-up "s", so "Genie" and "s2" in
    // the rewards below are unknown.
    const std::string balance = places + R"(, "Boosts": {"b": {}}, "Speedups": {"s": {}}})";
    // Wraps the steps in a Tutorial section and names the starting step. The default "a" fits rows
    // that test a step; passing "b" or an empty start tests the start itself.
    const auto tutorial = [&](const std::string& steps, const char* start = "a") {
        return places + R"(, "Tutorial": {)" + steps + R"(}, "Common": {"StartTutorialStep": ")" + start +
               "\"}}";
    };
    // The fields of a valid item without its braces. Rows can add a field such as Requirement, or
    // list the item under another id, and change nothing else.
    const std::string item =
        R"("Id": "x", "Icon": "x", "Price": {"Type": "Hard", "ValueNum": 1}, "Reward": "r")";
    // Puts the items in category "c" and adds the reward "r" that they name. newGeneratorReward is
    // included because its absence is an error of its own and would hide the one under test.
    const auto shop = [](const std::string& items, const std::string& rewards = R"("r": {})") {
        return R"({"Categories": {"c": {"Items": {)" + items +
               R"(}}}, "Rewards": {"newGeneratorReward": {}, )" + rewards + "}}";
    };
    const std::string listed = "Categories.c.Items.x.";
    // Each row gives the documents and the exact location and text expected. The location is the
    // field that holds the bad reference, not its target: for steps a to b to a it is
    // Tutorial.b.NextStep, the link that closes the loop. An omitted MaxGeneratorLevels draws no
    // complaint in the other rows, while an explicit empty list does. An item listed twice is
    // reported at its second category, "d".
    const struct {
        std::string balance;
        std::string shop;
        const char* file;
        std::string where;
        std::string problem;
    } cases[] = {
        {R"({"Places": {"p1": {"Icon": ""}}})", BareShop, "Balance.json", "Places.p1.Icon", "names no icon"},
        {places + R"(, "Boosts": {"b": {"RateMultiplier": {"p9": 2}}}})", BareShop, "Balance.json",
         "Boosts.b.RateMultiplier", "unknown place \"p9\""},
        {places + R"(, "Boosts": {"b": {"TimeMultiplier": {"p1": 2, "p9": 2}}}})", BareShop, "Balance.json",
         "Boosts.b.TimeMultiplier", "unknown place \"p9\""},
        {places + R"(, "Boosts": {"b": {"Automation": {"p9": true}}}})", BareShop, "Balance.json",
         "Boosts.b.Automation", "unknown place \"p9\""},
        {places + R"(, "Boosts": {"b": {"Duration": 5, "NotifyEnd": true}}})", BareShop, "Balance.json",
         "Boosts.b.NotificationsMessage", "names no text, but NotifyEnd books a reminder"},
        {places + R"(, "Speedups": {"s": {"SpeedupTime": {"place1": 60}}}})", BareShop, "Balance.json",
         "Speedups.s.SpeedupTime", "unknown place \"place1\""},
        {places + R"(, "Common": {"ResetRequirement": {"PlaceTaken": "p9"}}})", BareShop, "Balance.json",
         "Common.ResetRequirement.PlaceTaken", "unknown place \"p9\""},
        {places + R"(, "Common": {"MaxGeneratorLevels": []}})", BareShop, "Balance.json",
         "Common.MaxGeneratorLevels", "needs a level cap for each of the 4 skills, but lists 0"},
        {tutorial(R"("a": {"Done": {"ButtonClicked": "go"}})", "b"), BareShop, "Balance.json",
         "Common.StartTutorialStep", "unknown tutorial step \"b\""},
        {tutorial(R"("a": {"Done": {"ButtonClicked": "go"}})", ""), BareShop, "Balance.json",
         "Common.StartTutorialStep", "names no step, but the tutorial has steps"},
        {tutorial(R"("a": {"NextStep": "b", "Done": {"ButtonClicked": "go"}})"), BareShop, "Balance.json",
         "Tutorial.a.NextStep", "unknown tutorial step \"b\""},
        {tutorial(R"("a": {"Done": {}})"), BareShop, "Balance.json", "Tutorial.a.Done",
         "sets no trigger, so the step never ends"},
        {tutorial(R"("a": {"Done": {"PlaceTaken": "p9"}})"), BareShop, "Balance.json",
         "Tutorial.a.Done.PlaceTaken", "unknown place \"p9\""},
        {tutorial(R"("a": {"Done": {"CurrencyReached": {"Type": "Gold", "ValueNum": 5}}})"), BareShop,
         "Balance.json", "Tutorial.a.Done.CurrencyReached.Type",
         "unknown currency \"Gold\"; the wallet holds Soft, Hard and Prestige"},
        {tutorial(R"("a": {"NextStep": "b", "Done": {"PlaceTaken": "p1"}},
                     "b": {"NextStep": "a", "Done": {"PlaceTaken": "p1"}})"),
         BareShop, "Balance.json", "Tutorial.b.NextStep",
         "leads back to step \"a\", so the tutorial never ends"},
        {balance, R"({"Categories": {}, "Rewards": {}})", "Shop.json", "Rewards",
         "lacks \"newGeneratorReward\", which every build grants"},
        {balance, shop(R"("x": {"Id": "x", "Icon": "x", "Price": {"Type": "Hard"}, "Reward": "nope"})"),
         "Shop.json", listed + "Reward", "unknown reward \"nope\""},
        {balance, shop(R"("y": {)" + item + "}"), "Shop.json", "Categories.c.Items.y.Id",
         "is \"x\", but the item is listed as \"y\""},
        {balance,
         R"({"Categories": {"c": {"Items": {"x": {)" + item + R"(}}}, "d": {"Items": {"x": {)" + item +
             R"(}}}}, "Rewards": {"newGeneratorReward": {}, "r": {}}})",
         "Shop.json", "Categories.d.Items.x", "the item is listed in category \"c\" too"},
        {balance, shop(R"("x": {"Id": "x", "Price": {"Type": "Hard"}, "Reward": "r"})"), "Shop.json",
         listed + "Icon", "names no icon"},
        {balance, shop(R"("x": {"Id": "x", "Icon": "x", "Reward": "r"})"), "Shop.json", listed + "Price",
         "is missing"},
        {balance, shop(R"("x": {"Id": "x", "Icon": "x", "Price": {"Type": "Gold"}, "Reward": "r"})"),
         "Shop.json", listed + "Price.Type", "unknown currency \"Gold\""},
        {balance, shop(R"("x": {"Id": "x", "Icon": "x", "Price": {"Type": "Ads"}, "Reward": "r"})"),
         "Shop.json", listed + "Price.ValueStr", "names no advertising placement"},
        {balance, shop(R"("x": {)" + item + R"(, "Requirement": {"PlaceTaken": "p9"}})"), "Shop.json",
         listed + "Requirement.PlaceTaken", "unknown place \"p9\""},
        {balance, shop(R"("x": {)" + item + "}", R"("r": {"BoostId": "Genie"})"), "Shop.json",
         "Rewards.r.BoostId", "unknown boost \"Genie\""},
        {balance, shop(R"("x": {)" + item + "}", R"("r": {"SpeedupId": "s2"})"), "Shop.json",
         "Rewards.r.SpeedupId", "unknown speed-up \"s2\""},
        {balance, shop(R"("x": {)" + item + "}", R"("r": {"Currency": {"Type": "Prestige", "ValueNum": 1}})"),
         "Shop.json", "Rewards.r.Currency.Type", "pays \"Prestige\"; a reward can pay only Soft and Hard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const DataError error = LoadError(c.balance, c.shop);
        EXPECT_EQ(error.Source(), (dir.Path() / c.file).string());
        // Compared whole, not searched for as in the parse test, so a changed path or wording must
        // be changed in the table too.
        EXPECT_EQ(error.Where(), c.where);
        EXPECT_EQ(error.Problem(), c.problem);
    }
}

TEST_F(LoadTasksTest, EveryProblemOfADocumentIsInTheOneMessage) {
    // Holds three faults at once: p2 and p3 are not among the places, and one level cap is given
    // where four are needed.
    const std::string balance = R"({"Places": {"p1": {"Icon": "p1"}},
        "Boosts": {"b": {"RateMultiplier": {"p2": 2}}},
        "Common": {"ResetRequirement": {"PlaceTaken": "p3"}, "MaxGeneratorLevels": [25]}})";
    // The count comes first, then one indented line per problem, boosts before the Common fields.
    // The whole text is compared, so the order counts.
    EXPECT_EQ(std::string(LoadError(balance, BareShop).what()),
              (dir.Path() / "Balance.json").string() +
                  ": 3 problems:\n"
                  "  Boosts.b.RateMultiplier: unknown place \"p2\"\n"
                  "  Common.ResetRequirement.PlaceTaken: unknown place \"p3\"\n"
                  "  Common.MaxGeneratorLevels: needs a level cap for each of the 4 skills, but lists 1");
    // SetUp emptied the holder, so a balance found here could only come from the rejected
    // document. The check has to finish before the balance is published.
    EXPECT_FALSE(ServiceHolder::Balance()) << "nothing is kept of a document that does not hold";
}

TEST_F(LoadTasksTest, TheShippedDocumentsHold) {
    // Replaces the temporary directory by the real assets. The state task is left out, since the
    // shop's checks need the balance but no player state.
    ServiceHolder::Resources() = std::make_shared<TextResources>(HEARTBLOOM_ASSETS_DIR);
    LoadBalanceTask().Start();
    LoadShopDataTask().Start();
    EXPECT_TRUE(ServiceHolder::ShopData());
}

TEST_F(LoadTasksTest, AMissingResourceNamesItsFile) {
    try {
        // Nothing was written to the directory, so the file does not exist. The wider
        // runtime_error is caught because this is a failure to read, not a fault in a document's
        // content.
        LoadBalanceTask().Start();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((dir.Path() / "Balance.json").string()), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(ServiceHolder::Balance());
}

}  // namespace
}  // namespace hb
