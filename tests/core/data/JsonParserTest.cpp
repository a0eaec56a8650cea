/*
 * Fixes how JsonParser reads numbers: which kind a literal is stored as, which double it becomes,
 * and where an error is placed when it cannot be read. Parsed describes the outcome as text,
 * errors included, so that good and bad literals share one table, while ValueOf gives the number
 * itself.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataError.h"
#include "core/data/JsonParser.h"

namespace hb {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

/// The narrowest kind a parsed number (or the first item of an array) fits; "error: where: problem"
/// when the text does not parse.
std::string Parsed(const std::string& text) {
    JsonDocument document;
    try {
        JsonParser::Parse(text, "Doc.json", document);
    } catch (const DataError& error) {
        return "error: " + error.Where() + ": " + error.Problem();
    }
    // An array stands for its first item, which lets a case place a literal after other text and
    // check its position.
    const rapidjson::Value& value = document.IsArray() && !document.Empty() ? document[0] : document;
    if (value.IsString()) {
        return std::string("string ") + value.GetString();
    }
    if (!value.IsNumber()) {
        return "not a number";
    }
    // The order decides the answer, since a small number passes several of these tests: 1 fits all
    // four integer kinds and must be caught by the first.
    const char* kind = value.IsInt()      ? "int"
                       : value.IsUint()   ? "uint"
                       : value.IsInt64()  ? "int64"
                       : value.IsUint64() ? "uint64"
                                          : "double";
    return std::string(kind);
}

// The root must be a number. Integer kinds are converted to double, and a parse error is not
// caught here.
double ValueOf(const std::string& text) {
    JsonDocument document;
    JsonParser::Parse(text, "Doc.json", document);
    return document.GetDouble();
}

TEST(JsonParser, NumberLiteralsReadAsTheirKindOrFailAtTheirPosition) {
    const std::string tooBig = "error: line 1, column 1: Number too big to be stored in double.";
    // A malformed or too big number is reported where it starts, but "1." where the missing digit
    // should stand. In "01" the 0 is a complete number, so the 1 counts as a second root value.
    // Strings and comments may hold such literals freely. The last text starts with a UTF-8 byte
    // order mark; its literal is split because the 7 would otherwise be read as part of the hex
    // escape.
    const struct {
        const char* text;
        std::string want;
    } cases[] = {
        {"1", "int"},
        {"-0", "int"},
        {"-2147483648", "int"},
        {"-2147483649", "int64"},
        {"4294967295", "uint"},
        {"4294967296", "int64"},  // stored as uint64, which also fits an int64
        {"18446744073709551615", "uint64"},
        {"18446744073709551616", "double"},
        {"-9223372036854775808", "int64"},
        {"-9223372036854775809", "double"},
        {"0e99", "double"},
        {"NaN", "double"},
        {"-NaN", "double"},
        {"-Infinity", "double"},
        {"Inf", "double"},
        {"Infe4", "error: line 1, column 1: malformed number \"Infe4\""},
        {"NaNe38", "error: line 1, column 1: malformed number \"NaNe38\""},
        {"[1,\n  Inf.5]", "error: line 2, column 3: malformed number \"Inf.5\""},
        {"{\"a\": -NaN.0e1}", "error: line 1, column 7: malformed number \"-NaN.0e1\""},
        {"1.7976931348623159e308", tooBig},
        {"-2730645571722909052890746e293", tooBig},
        {"1e400", tooBig},
        {"1.", "error: line 1, column 3: Miss fraction part in number."},
        {"01", "error: line 1, column 2: The document root must not be followed by other values."},
        {"[\"Infe4\"]", "string Infe4"},
        {"/* NaNe38 0e99 */ [2] // Infe4", "int"},
        {"\xEF\xBB\xBF"
         "7",
         "int"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parsed(c.text), c.want) << c.text;
    }
}

TEST(JsonParser, NumbersReadAsTheNearestDouble) {
    // A number too small for a double quietly becomes 0, as 1e-400 does, whereas one that is too
    // big is an error. The comparison below is exact, so being off by the last bit fails.
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"0e99", 0},  // RapidJSON: about 1e82
        {"0.0e-80", 0},
        {"0.1", 0.1},
        {"1e99", 1e99},
        {"-1.5E+3", -1500},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4e-320", 4e-320},
        {"1e-400", 0},
        {"2.4703282292062327e-324", 0},  // just under half the smallest double
        {"0.96019339776924642883986827232e-17", 0.96019339776924642883986827232e-17},
        {"18446744073709551616", 18446744073709551616.0},
        {"Infinity", kInf},
        {"-Inf", -kInf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOf(c.text), c.want) << c.text;
    }
    // -0.0 compares equal to 0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(ValueOf("-0.0")));
    EXPECT_TRUE(std::signbit(ValueOf("-1e-400")));
    EXPECT_TRUE(std::isnan(ValueOf("-NaN")));
}

}  // namespace
}  // namespace hb
