/*
 * Checks how Formatter turns amounts, percentages, levels and durations into display text. Prices
 * are scaled by thousands, given a suffix from the power of ten, and either cut to a length or
 * shaped by a number format. The suffix functions are also tested alone and as a round trip. The
 * translator is static state, so the test that sets it clears it again.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/text/Formatter.h"

namespace hb {
namespace {

// minSize limits the characters of the number, dot included and suffix excluded: 12345 becomes
// "12.345", is cut to "12.34" and then gets its K.
struct PriceCase {
    double price;
    int minSize;
    const char* text;
};

TEST(Formatter, FormatPriceCutsTheScaledNumber) {
    // Cutting does not round, and a dot left at the end is removed: 1500 cut to 2 goes from
    // "1.500" to "1." to "1K". Amounts below 1, negative ones and NaN show as "0".
    const PriceCase cases[] = {
        {7, 5, "7"},
        {999.4, 5, "999"},
        {999.6, 5, "1000"},  // "0" rounds up, the exponent stays 2
        {1000, 5, "1.000K"},
        {1234.6, 5, "1.235K"},  // three decimals are formed before the cut
        {12345, 5, "12.34K"},
        {123456, 5, "123.4K"},
        {999999, 5, "999.9K"},
        {999999.9, 5, "1000K"},  // "1000.000" cut to "1000." and stripped
        {1e6, 5, "1.000M"},
        {1e15, 5, "1.000aa"},
        {1500, 2, "1K"},
        {1, 5, "1"},
        {0.99, 5, "0"},
        {0, 5, "0"},
        {-5, 5, "0"},
        {std::nan(""), 5, "0"},
        {std::numeric_limits<double>::max(), 5, "179.7adt"},
    };
    for (const PriceCase& c : cases) {
        EXPECT_EQ(Formatter::FormatPrice(c.price, c.minSize), c.text) << c.price << " cut to " << c.minSize;
    }
}

TEST(Formatter, FormatPriceWithANumberFormat) {
    EXPECT_EQ(Formatter::FormatPrice(250, "0.#"), "250");
    EXPECT_EQ(Formatter::FormatPrice(1500, "0.#"), "1.5K");
    EXPECT_EQ(Formatter::FormatPrice(2'000'000, "0.#"), "2M");
    EXPECT_EQ(Formatter::FormatPrice(0.4, "0.#"), "0");
    EXPECT_EQ(Formatter::FormatPrice(1250, "0.00"), "1.25K");
    // 1.99996 rounds to 2.0, and the optional decimal disappears.
    EXPECT_EQ(Formatter::FormatPrice(1999.96, "0.#"), "2K");
    EXPECT_EQ(Formatter::FormatPrice(1.125, "0.##"), "1.13");  // a half rounds away from zero
    EXPECT_EQ(Formatter::FormatPrice(1.005, "0.##"), "1.01");  // 1.00499999... is 1.005 at 15 digits
    EXPECT_THROW(Formatter::FormatPrice(5, "N2"), std::invalid_argument);
}

TEST(Formatter, SpeedPercentsAndLevel) {
    EXPECT_EQ(Formatter::FormatSpeed(1234, 5), "1.234K/s");
    // The value is a fraction, so 1.5 is 150%. The 0.4% of the next line loses its decimal here,
    // unlike in FormatBonusPercents.
    EXPECT_EQ(Formatter::FormatPercents(1.5, 5), "+150%");
    EXPECT_EQ(Formatter::FormatPercents(0.004, 5), "+0%");
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(Formatter::FormatLevel(0), "1");
    EXPECT_EQ(Formatter::FormatLevel(41), "42");
}

TEST(Formatter, BonusPercentsKeepTheirDecimalAndGroupThousands) {
    // From a value of 10000, which is 1,000,000%, the suffix form takes over. 9999.999 is still
    // below that and only rounds up to the same figure, so it keeps its grouped digits.
    const std::pair<double, const char*> cases[] = {
        {0, "+0%"},
        {-0.5, "+0%"},
        {std::nan(""), "+0%"},
        {0.004, "+0.4%"},
        {0.025, "+2.5%"},
        {0.1, "+10%"},
        {0.9996, "+100%"},
        {15.1, "+1,510%"},
        {1234.5678, "+123,457%"},
        {9999.99, "+999,999%"},
        {9999.999, "+1,000,000%"},
        {10000, "+1.000M%"},
        {123456.7, "+12.34M%"},
        {std::numeric_limits<double>::infinity(), "+\u221E%"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Formatter::FormatBonusPercents(value), text) << value;
    }
}

TEST(Formatter, FormatTimeMiliseconds) {
    // Part seconds are dropped, not rounded, on both sides of zero: -1500 ms is one second before
    // zero. Days appear only when there are some.
    EXPECT_EQ(Formatter::FormatTimeMiliseconds(59'999), "00:00:59");
    EXPECT_EQ(Formatter::FormatTimeMiliseconds(3'600'000), "01:00:00");
    EXPECT_EQ(Formatter::FormatTimeMiliseconds(90'061'000), "1.01:01:01");
    EXPECT_EQ(Formatter::FormatTimeMiliseconds(-1500), "-00:00:01");
    EXPECT_EQ(Formatter::FormatTimeMiliseconds(0), "00:00:00");
    EXPECT_EQ(Formatter::FormatTimeMiliseconds(std::nan("")), "00:00:00");
}

TEST(Formatter, PowerSuffixes) {
    // A suffix covers three powers, so 14 still belongs to 12. Doubled letters run from 15 to 90
    // and three letters start at 93 with "aba". Power 308 falls in the step of 306, 71 steps
    // further: two runs of 26 and 19 more, which gives "adt".
    const std::pair<int, const char*> cases[] = {
        {0, ""},    {2, ""},    {3, "K"},    {14, "T"},   {15, "aa"},
        {18, "bb"}, {90, "zz"}, {93, "aba"}, {96, "abb"}, {308, "adt"},
    };
    for (const auto& [power, suffix] : cases) {
        EXPECT_EQ(Formatter::GetPowerSuffix(power), suffix) << power;
    }
    // 2042 is the last power with a suffix.
    EXPECT_THROW(Formatter::GetPowerSuffix(2043), std::invalid_argument);
    EXPECT_NO_THROW(Formatter::GetPowerSuffix(2042));

    EXPECT_EQ(Formatter::ParsePowerSuffix(""), 0);
    EXPECT_EQ(Formatter::ParsePowerSuffix("K"), 3);
    EXPECT_EQ(Formatter::ParsePowerSuffix("zz"), 90);
    EXPECT_EQ(Formatter::ParsePowerSuffix("abb"), 96);
    EXPECT_EQ(Formatter::ParsePowerSuffix("k"), 15);  // not in the table
}

TEST(Formatter, SuffixRoundTripGivesTheThousandsStep) {
    for (int power = 0; power <= 308; ++power) {
        // Integer division drops the remainder, so 308 comes back as 306.
        EXPECT_EQ(Formatter::ParsePowerSuffix(Formatter::GetPowerSuffix(power)), power / 3 * 3) << power;
    }
}

TEST(Formatter, ExponentIsExactNextToPowersOfTen) {
    // log10 of the double just below 1e15 rounds to 15; the amount still belongs to "T".
    const double belowAa = std::nextafter(1e15, 0.0);
    // The number is formed as "1000.000" and cut to "1000.", but the suffix must not move on to
    // "aa" with it.
    EXPECT_EQ(Formatter::FormatPrice(belowAa, 5), "1000T");
    EXPECT_EQ(Formatter::FormatPrice(1e15, 5), "1.000aa");
}

TEST(Formatter, LocalizedStringAsksTheTranslatorSetLast) {
    EXPECT_EQ(Formatter::FormatLocalizedString("Free"), "Free");
    Formatter::SetTranslator([](std::string_view key) { return std::string(key).append(" (de)"); });
    EXPECT_EQ(Formatter::FormatLocalizedString("Free"), "Free (de)");
    // Clearing the translator brings back the plain key and keeps later tests in the same process
    // from seeing translated text.
    Formatter::SetTranslator(nullptr);
    EXPECT_EQ(Formatter::FormatLocalizedString("Free"), "Free");
}

}  // namespace
}  // namespace hb
