#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace hb {

/// Turns amounts, percents and durations into the short labels every screen shows, and text
/// keys into their translation. An amount is scaled down by powers of one thousand and followed
/// by its power suffix ("K", "M", "B", "T", then "aa".."zz", then "aba".."adt").
///
/// Numbers are written with "." between the integer and the decimals and no digit grouping
/// (FormatBonusPercents alone groups thousands).
/// Rounding is two steps: the double is first taken to its nearest 15 significant digits, and
/// that decimal is then rounded to the format's decimals with halves away from zero (so 1.125
/// with "0.##" gives "1.13", and 1.005, stored as 1.00499999999999989..., gives "1.01").
/// The decimal exponent of an amount x >= 1 is the largest e with x >= 1e<e>.
class Formatter {
public:
    /// The text of a text key in the current language.
    using Translator = std::function<std::string(std::string_view)>;

    /// The unit written after a speed.
    static constexpr std::string_view SecondsFormat = "s";
    /// The named powers of one thousand, from 10^0 to 10^12.
    static constexpr std::array<std::string_view, 5> PowerSuffixes = {"", "K", "M", "B", "T"};

    /// The amount scaled to its thousands step, written with the number format `fmtstr`, then
    /// the power suffix: with "0.#", 1500 gives "1.5K". Amounts below 1 (and NaN) give "0",
    /// infinity gives "∞". `fmtstr` holds digit placeholders "0" (always written) and "#"
    /// (written when significant) with at most one "."; anything else throws
    /// std::invalid_argument.
    static std::string FormatPrice(double price, std::string_view fmtstr);
    /// The amount scaled to its thousands step, written "0.000" from 1000 on and "0" below,
    /// cut to its first `minSize` characters without rounding again, stripped of "." at both
    /// ends, then the power suffix: with 5, 12345 gives "12.34K" and 999999.9 gives "1000K".
    static std::string FormatPrice(double price, int minSize);
    /// `FormatPrice(speed, minSize)` + "/" + `SecondsFormat`.
    static std::string FormatSpeed(double speed, int minSize);
    /// "+" + `FormatPrice(value * 100, minSize)` + "%": 1.5 gives "+150%".
    static std::string FormatPercents(double value, int minSize);
    /// A bonus as the player reads it: "+", the percent, "%". Below 100 % with at most one
    /// decimal (0.025 gives "+2.5%"), below a million % whole with "," between thousands (15.1
    /// gives "+1,510%"), from there on through `FormatPrice(percent, 5)` ("+1.234M%"). Negative
    /// values and NaN give "+0%".
    static std::string FormatBonusPercents(double value);
    /// The level as the player counts it, from 1 (levels count from 0 internally).
    static std::string FormatLevel(int level);
    /// A duration in milliseconds as "[-][d.]hh:mm:ss", whole seconds truncated toward zero:
    /// 90061000 gives "1.01:01:01", -1500 gives "-00:00:01".
    static std::string FormatTimeMiliseconds(double time);
    /// The translation of a text key in the current language; the key itself while no
    /// translator is set.
    static std::string FormatLocalizedString(std::string_view input);
    /// Makes `translator` the one FormatLocalizedString asks; nullptr drops it.
    static void SetTranslator(Translator translator);

    /// The suffix of decimal exponent `pwr`: 14 gives "T", 15 "aa", 93 "aba". Throws
    /// std::invalid_argument beyond the letter triples (from 2043 on, which no double reaches)
    /// and std::out_of_range for exponents below -2.
    static std::string GetPowerSuffix(int pwr);
    /// The decimal exponent a suffix stands for, the inverse of GetPowerSuffix up to a multiple
    /// of 3: "" gives 0, "K" 3, "zz" 90, "abb" 96; a single letter outside the table gives 15.
    /// Throws std::out_of_range when the exponent does not fit an int.
    static int ParsePowerSuffix(std::string_view suffix);

private:
    static Translator& CurrentTranslator();
};

}  // namespace hb
