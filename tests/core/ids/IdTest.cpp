/*
 * Checks the typed identifiers and the list keyed by them. An id compares, hashes and converts by
 * its text alone, which lets it serve as a map key. IdWrap keeps its entries in a plain ordered
 * list, and DataReader reads and writes that list as a JSON object. Some rules are checked at
 * compile time, so breaking them stops the build rather than a test.
 */
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "core/ids/Id.h"
#include "core/ids/IdWrap.h"

namespace hb {
namespace {

// True only if a == b compiles for the two types, which lets a test demand that a comparison does
// not exist.
template <class A, class B>
constexpr bool Comparable = requires(const A& a, const B& b) {
    a == b;
};

TEST(Id, EqualityHashAndTextFollowTheKey) {
    const PlaceId a("place1");
    const PlaceId same("place1");
    const PlaceId other("place2");
    EXPECT_EQ(a, same);
    EXPECT_EQ(std::hash<PlaceId>{}(a), std::hash<PlaceId>{}(same));
    EXPECT_FALSE(a == other);
    EXPECT_EQ(a.ToString(), "place1");

    std::unordered_map<PlaceId, int> byPlace;
    byPlace[a] = 1;
    // An equal id finds the existing entry, so 2 replaces 1 and the size stays 1.
    byPlace[same] = 2;
    EXPECT_EQ(byPlace.size(), 1u);
    EXPECT_EQ(byPlace.at(PlaceId("place1")), 2);

    // The kind takes no part; a bare string is not an identifier.
    EXPECT_TRUE(a == BoostId("place1"));
    // An id converts to a string freely, yet comparing the two directly must not compile, in
    // either order.
    static_assert(!Comparable<PlaceId, std::string>);
    static_assert(!Comparable<std::string, PlaceId>);
    static_assert(!Comparable<PlaceId, const char*>);

    // Free conversion both ways.
    const std::string key = a;
    EXPECT_EQ(key, "place1");
}

using PlaceList = IdWrap<PlaceId, double>;

TEST(IdWrap, IndexerAppendsOnlyOnSet) {
    PlaceList list;
    EXPECT_EQ(list.Get(PlaceId("x")), 0.0);
    EXPECT_TRUE(list.Data.empty());

    double value = 7;
    // A failed lookup still writes to the output: the 7 is replaced by 0, so callers can't keep a
    // default in it.
    EXPECT_FALSE(list.TryGetValue(PlaceId("x"), value));
    EXPECT_EQ(value, 0.0);

    list.Set(PlaceId("x"), 1.5);
    list.Set(PlaceId("y"), 2.5);
    // Setting x again changes its entry in place; the list keeps two entries.
    list.Set(PlaceId("x"), 3.5);
    ASSERT_EQ(list.Data.size(), 2u);
    EXPECT_TRUE(list.TryGetValue(PlaceId("x"), value));
    EXPECT_EQ(value, 3.5);

    list.Data.push_back({PlaceId("y"), 9});  // a repeated key: the earlier entry answers
    EXPECT_EQ(list.Get(PlaceId("y")), 2.5);
    // Lookups tolerate a repeated key, but the conversion refuses it.
    EXPECT_THROW(list.Convert(), std::invalid_argument);
}

// The smallest type DataReader can handle: TypeName becomes the "$type" entry, and VisitFields
// gives the field names and their order.
struct ListHolder {
    static constexpr const char* TypeName = "Tests.ListHolder, Tests";
    PlaceList Rates;
    std::optional<PlaceList> Missing;
    template <class V>
    void VisitFields(V& v) {
        v("Rates", Rates);
        v("Missing", Missing);
    }
};

TEST(IdWrap, JsonIsAnObjectKeyedByIdsInOrder) {
    static_assert(DataReader::CanConvert<PlaceId, PlaceList>());
    static_assert(!DataReader::CanConvert<BoostId, PlaceList>());
    static_assert(!DataReader::CanConvert<PlaceId, OrderedMap<double>>());

    // "b" comes before "a" to show that the order of the text is kept and not sorted. The unset
    // optional list is written as an empty object.
    const auto holder = DataReader::GetObject<ListHolder>(R"({"Rates":{"b":2,"a":1}})", "test");
    ASSERT_EQ(holder.Rates.Data.size(), 2u);
    EXPECT_EQ(holder.Rates.Data[0].Key.ToString(), "b");
    EXPECT_EQ(holder.Rates.Data[1].Value, 1.0);
    EXPECT_EQ(DataReader::GetData(holder),
              R"({"$type":"Tests.ListHolder, Tests","Rates":{"b":2,"a":1},"Missing":{}})");
}

TEST(IdWrap, AWrongValueFailsTheRead) {
    try {
        DataReader::GetObject<ListHolder>(R"({"Rates":{"a":"fast"}})", "test");
        // Reached only if nothing was thrown; without it a read that wrongly succeeds would pass.
        FAIL() << "read a string as a double";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Failed to convert a : String"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace hb
