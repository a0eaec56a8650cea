/*
 * Fixes how DataReader writes the game's records as JSON and reads them back: the exact text of a
 * new save, round trips, the handling of missing, unknown, null and mistyped members, and the
 * wording of errors. GetData writes a record; GetObject<T> reads one and takes a document name for
 * its messages. Bad input arrives as a DataError, which ReadError turns into text for comparison.
 * Reading a state can also change the master volume, which is shared by the whole process, so the
 * test for that sets it back to 1.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/data/BalanceData.h"
#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "core/data/MasterVolume.h"
#include "core/data/PlayerState.h"
#include "core/data/ShopData.h"

namespace hb {
namespace {

// The places keep their default values, as the tests only need their ids: a new state gets one
// generator for each, in the order they are added here.
BalanceData TwoPlaces() {
    BalanceData balance;
    balance.Places["place1"] = {};
    balance.Places["place2"] = {};
    return balance;
}

/// What the reader says about `text` read as a T; empty when it reads.
template <class T>
std::string ReadError(const std::string& text) {
    // Only DataError is turned into text; another exception would escape and fail the test that
    // called this.
    try {
        DataReader::GetObject<T>(text, "Doc.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return {};
}

// The whole text is compared, so adding, renaming or moving a field shows up here. The spellings
// are part of the save format, "PruchasedItems" included: with another key, the values in existing
// saves would be passed over as unknown members.
TEST(DataReader, NewStateDocumentHasTypesFirstAndFieldsInOrder) {
    const auto state = PlayerState::CreateNew(TwoPlaces(), 0, 0, 0);
    const std::string generator =
        R"({"$type":"Core.Data.GeneratorData, Core","IsActive":false,"GeneratorLevel":0,)"
        R"("GeneratorLevels":[0,0,0,0],"StoredCurrency":0,"LastCollectTime":0,"IsAutomated":false})";
    EXPECT_EQ(
        DataReader::GetData(*state),
        R"({"$type":"Core.Data.PlayerState, Core","Exp":0,)"
        R"("Currency":{"$type":"Core.Data.CurrencyData, Core",)"
        R"("Currencies":{"Soft":0,"Hard":0,"Prestige":0},"TotalEarned":{"Soft":0,"Hard":0,"Prestige":0}},)"
        R"("BoostStartTime":{},"Generators":{"place1":)" +
            generator + R"(,"place2":)" + generator +
            R"(},"PruchasedItems":{},"PurchaseCounts":{},"BoostsAmount":{},"TutorialStep":null,)"
            R"("TutorialComplete":false,"AdsDisabled":false,"AcceleratorOpened":false,"RebornCounter":0,)"
            R"("LastIngameTime":0,"Settings":{"$type":"SettingsData, Settings","sfxState":true,"hapticState":true}})");
}

TEST(DataReader, SaveThenLoadGivesAnEqualState) {
    auto state = PlayerState::CreateNew(TwoPlaces(), 3, 4, 5);
    state->Generators.erase("place1");  // order: place2 first, then place1
    state->Generators["place1"].IsActive = true;
    state->Generators["place1"].GeneratorLevels = {25, 3, 0, 0};
    // This sum is 0.30000000000000004 and not 0.3, so it survives only if the writer puts out
    // enough digits.
    state->Generators["place1"].StoredCurrency = 0.1 + 0.2;
    // The time needs more than 32 bits, and its last digits would be lost if it were written with
    // fewer than 13.
    state->Generators["place1"].LastCollectTime = 1'766'400'000'123;
    (*state->Currency.Currencies)["Soft"] = 1.0 / 3;
    state->Currency.TotalEarned["Soft"] = 1e300;
    state->BoostStartTime["timex2"] = 2;
    state->BoostStartTime["Genie"] = 1;
    // 5e-324 is the smallest positive double and would become 0 with any loss of range. "z" goes
    // in before "a", so insertion order and alphabetical order differ.
    state->PruchasedItems["z"] = 5e-324;
    state->PruchasedItems["a"] = -0.5;
    state->PurchaseCounts["z"] = 2;
    state->BoostsAmount["allx2"] = 1;
    state->TutorialStep = "openShop";
    state->AcceleratorOpened = true;
    state->RebornCounter = 2;
    state->Settings->hapticState = false;

    const std::string text = DataReader::GetData(*state);
    const auto loaded = DataReader::GetObject<PlayerState>(text, "save");
    // Equal texts show that a second save changes nothing, but a value lost in the first write
    // would be missing from both. The checks that follow therefore look at the loaded values
    // themselves.
    EXPECT_EQ(DataReader::GetData(loaded), text);
    EXPECT_EQ(loaded.Generators.begin()->first, "place2");
    EXPECT_EQ(loaded.BoostStartTime.begin()->first, "timex2");
    EXPECT_EQ(loaded.Generators.at("place1").StoredCurrency, 0.1 + 0.2);
    EXPECT_EQ(loaded.PruchasedItems.at("z"), 5e-324);
    EXPECT_EQ(loaded.TutorialStep, "openShop");
    EXPECT_FALSE(loaded.Settings->hapticState);
}

// JSON has no number for infinity or NaN, so the writer puts null, and the reader then leaves the
// field as it is in a new record, here 0. One broken amount thus costs only itself and the rest of
// the save still loads.
TEST(DataReader, NonFiniteAmountsAreSavedAsNullAndReadAsNew) {
    auto state = PlayerState::CreateNew(TwoPlaces(), 0, 0, 0);
    state->Generators["place1"].StoredCurrency = std::numeric_limits<double>::infinity();
    state->Generators["place1"].LastCollectTime = std::nan("");
    (*state->Currency.Currencies)["Soft"] = -std::numeric_limits<double>::infinity();
    state->Exp = std::nan("");

    const std::string text = DataReader::GetData(*state);
    EXPECT_EQ(text.find("Infinity"), std::string::npos);
    EXPECT_EQ(text.find("NaN"), std::string::npos);
    EXPECT_NE(text.find(R"("StoredCurrency":null)"), std::string::npos);

    const auto loaded = DataReader::GetObject<PlayerState>(text, "save");
    EXPECT_EQ(loaded.Generators.at("place1").StoredCurrency, 0);
    EXPECT_EQ(loaded.Generators.at("place1").LastCollectTime, 0);
    EXPECT_EQ(loaded.Currency.Currencies->at("Soft"), 0);
    EXPECT_EQ(loaded.Exp, 0);
}

// Reading accepts more than writing produces: comments and the literals Infinity, -Infinity and
// NaN are understood, although GetData writes null for such values.
TEST(DataReader, AcceptsCommentsAndNonFiniteLiterals) {
    const auto balance = DataReader::GetObject<BalanceData>(R"(
        // a line comment
        { /* a block comment */
          "Places": { "p": { "Price": Infinity, "IncomeAmount": -Infinity, "IncomeTime": NaN } }
        })",
                                                            "Balance.json");
    const PlaceBalanceData& place = balance.Places.at("p");
    EXPECT_EQ(place.Price, std::numeric_limits<double>::infinity());
    EXPECT_EQ(place.IncomeAmount, -std::numeric_limits<double>::infinity());
    // NaN is not equal even to itself, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(place.IncomeTime));
}

// Fields start from their defaults and only the members present replace them: the generator keeps
// its four zero levels and the state its three currencies. Unknown members are skipped at the top
// level and inside records alike.
TEST(DataReader, MissingMembersKeepNewValuesAndUnknownOnesAreIgnored) {
    const auto state = DataReader::GetObject<PlayerState>(
        R"({"Generators":{"p":{"IsActive":true,"Extra":[1,2]}},"Future":{"x":1}})", "save");
    const GeneratorData& generator = state.Generators.at("p");
    EXPECT_TRUE(generator.IsActive);
    EXPECT_EQ(generator.GeneratorLevels, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(state.Currency.Currencies->size(), 3u);
    EXPECT_TRUE(state.Settings->sfxState());
}

TEST(DataReader, ReadingSfxStateSetsTheMasterVolume) {
    // The volume starts at 1 so that the 0 found below can only come from reading the document.
    MasterVolume::Set(1);
    const auto state = DataReader::GetObject<PlayerState>(R"({"Settings":{"sfxState":false}})", "save");
    EXPECT_FALSE(state.Settings->sfxState());
    EXPECT_EQ(MasterVolume::Get(), 0.f);
    // Put back for the tests that run later in the same process.
    MasterVolume::Set(1);
}

TEST(DataReader, TypeHintsMayOnlyNameTheDeclaredRecord) {
    // The declared type and unknown names read; another known record type is refused.
    EXPECT_EQ(ReadError<PlayerState>(R"({"$type":"Core.Data.PlayerState, Core","Generators":{"p":)"
                                     R"({"$type":"Core.Data.GeneratorData, Core"}}})"),
              "");
    EXPECT_EQ(ReadError<PlayerState>(R"({"Settings":{"$type":"Evil.Type, Payload","sfxState":true}})"), "");
    // The field decides which type is right: Core.Data.Reward is a known record, but Settings
    // holds another one. The message gives the path of the field and both names.
    EXPECT_EQ(ReadError<PlayerState>(R"({"Settings":{"$type":"Core.Data.Reward, Core"}})"),
              "Doc.json, Settings: \"$type\" names Core.Data.Reward, Core, but the field holds SettingsData, "
              "Settings");
    // Generators maps ids to records and is no record itself, so even the type name of its values
    // is refused at this level.
    EXPECT_NE(ReadError<PlayerState>(R"({"Generators":{"$type":"Core.Data.GeneratorData, Core"}})")
                  .find("Doc.json, Generators: \"$type\" names Core.Data.GeneratorData"),
              std::string::npos);
    // At the root the name is held against the type asked for, here PlayerState.
    EXPECT_NE(ReadError<PlayerState>(R"({"$type":"Core.Data.ShopData, Core"})").find("Core.Data.ShopData"),
              std::string::npos);
}

TEST(DataReader, ErrorsNameTheDocumentThePlaceAndTheProblem) {
    // Text that is not valid JSON is reported by line and column, valid JSON of the wrong shape by
    // its path. In the first case column 25 is the closing brace after the stray comma. 3000000000
    // is a whole number but lies above 2147483647, the largest int, so it counts as no integer.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"Places\": {\n    \"p\": { \"Price\": 12, }\n  }\n}", "Doc.json, line 3, column 25: "},
        {R"({"Places":{"p":{"Price":"cheap"}}})", "Doc.json, Places.p.Price: expected a number"},
        {R"({"Common":{"MaxGeneratorLevels":[25,2.5]}})",
         "Doc.json, Common.MaxGeneratorLevels[1]: expected an integer"},
        {R"({"Common":{"LevelToIncrease":3000000000}})",
         "Doc.json, Common.LevelToIncrease: expected an integer"},
        {R"({"Tutorial":{"s":{"BlockInput":1}}})", "Doc.json, Tutorial.s.BlockInput: expected true or false"},
        {R"({"Places":[]})", "Doc.json, Places: expected an object"},
        {R"([1])", "Doc.json: expected an object"},
        {"", "Doc.json, line 1, column 1: "},
    };
    for (const auto& [text, expected] : cases) {
        // Only the start of the message is compared, which leaves the parser's own words after the
        // position open.
        EXPECT_EQ(ReadError<BalanceData>(text).rfind(expected, 0), 0u) << text << "\n"
                                                                       << ReadError<BalanceData>(text);
    }
}

TEST(DataReader, BalanceDefaultsAndOrder) {
    const auto balance = DataReader::GetObject<BalanceData>(
        R"({"Places":{"b":{},"a":{},"c":{}},"Boosts":{"t":{"Duration":null},"u":{"Duration":60}},"Common":{}})",
        "Balance.json");
    // The document gives an empty Common, so these are the defaults, and the maximum level is
    // their sum: 25 + 25 + 50 + 100 = 200.
    EXPECT_EQ(balance.Common.MaxGeneratorLevels, (std::vector<int>{25, 25, 50, 100}));
    EXPECT_EQ(balance.Common.GetMaxGeneratorLevel(), 200);
    EXPECT_FALSE(balance.Boosts.at("t").Duration);
    EXPECT_EQ(balance.Boosts.at("u").Duration, 60);
    EXPECT_TRUE(balance.Tutorial.empty());
    std::string order;
    for (const auto& [id, place] : balance.Places) {
        order += id;
    }
    // Places keep the order of the document and are not sorted by id.
    EXPECT_EQ(order, "bac");

    const auto listed =
        DataReader::GetObject<BalanceData>(R"({"Common":{"MaxGeneratorLevels":[1,2]}})", "Balance.json");
    // A list in the document replaces the default list instead of adding to it, so the sum is 1 +
    // 2 = 3 and not 203.
    EXPECT_EQ(listed.Common.MaxGeneratorLevels, (std::vector<int>{1, 2}));
    EXPECT_EQ(listed.Common.GetMaxGeneratorLevel(), 3);
}

// With an optional as the type asked for, the document null is a valid answer meaning no value,
// and not an error.
TEST(DataReader, NullDocumentGivesNone) {
    EXPECT_FALSE(DataReader::GetObject<std::optional<ShopData>>("null", "Shop.json"));
}

}  // namespace
}  // namespace hb

namespace hb {
namespace {

// The text is the type, then number and string in brackets. A price that lacks one of them shows
// its default, 0 or nothing, and an item with no price at all still gives the bare frame.
TEST(ShopCategoryItem, ToStringShowsThePriceForLogs) {
    const auto shop = DataReader::GetObject<ShopData>(
        R"({"Categories":{"c":{"Items":{"a":{"Price":{"Type":"Soft","ValueNum":100}},)"
        R"("b":{"Price":{"Type":"Ads","ValueStr":"genie"}},"c":{}}}}})",
        "Shop.json");
    const auto& items = shop.Categories.at("c").Items;
    EXPECT_EQ(items.at("a").ToString(), "Soft : [100 | ]");
    EXPECT_EQ(items.at("b").ToString(), "Ads : [0 | genie]");
    EXPECT_EQ(items.at("c").ToString(), " : [ | ]");
}

}  // namespace
}  // namespace hb
