/*
 * Writes prices, speeds, percents, levels and times as short display text. A price goes through
 * FormatScaled: its decimal exponent picks a thousands step, the price is divided by that power of
 * ten, AppendNumber rounds and writes the digits, and AppendPowerSuffix ends the text. Rounding
 * works on decimal digits, not on the binary value, so halves round as they read. ParsePowerSuffix
 * leads back from a suffix to an exponent. The translator is the only state here that callers can
 * change.
 */
#include "core/text/Formatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace hb {
namespace {

constexpr int kMaxExponent = std::numeric_limits<double>::max_exponent10;  // 308
constexpr int kSignificantDigits = 15;  // digits a double keeps before the format rounds it
constexpr int kLetters = 26;
constexpr int kNamedSteps = static_cast<int>(Formatter::PowerSuffixes.size());
constexpr std::string_view kInfinity = "\u221E";

/// 1e0 .. 1e308, each the double nearest to the power of ten.
const std::array<double, kMaxExponent + 1>& PowersOfTen() {
    // Built once, on first use. Parsing "1e<e>" gives the nearest double, while repeated
    // multiplication by ten would gather rounding errors.
    static const std::array<double, kMaxExponent + 1> powers = [] {
        std::array<double, kMaxExponent + 1> result{};
        for (int e = 0; e <= kMaxExponent; ++e) {
            char text[8] = "1e";
            const auto end = std::to_chars(text + 2, text + sizeof text, e).ptr;
            std::from_chars(text, end, result[e]);
        }
        return result;
    }();
    return powers;
}

/// Decimal exponent of a finite x >= 1. log10 alone may land one off next to a power of ten.
int DecimalExponent(double x) {
    const auto& powers = PowersOfTen();
    int e = std::min(static_cast<int>(std::log10(x)), kMaxExponent);
    // If log10 yields 3 for a value just below 1000, this brings the exponent back to 2.
    if (x < powers[e]) {
        --e;
    } else if (e < kMaxExponent && x >= powers[e + 1]) {
        ++e;
    }
    return e;
}

/// A positive number as decimal digits: 0.d[0]d[1]..d[count-1] x 10^pointPos, no trailing zeros.
struct DecimalDigits {
    // Characters, not numbers. 1234.5 is "12345" with count 5 and pointPos 4; 0.05 is "5" with
    // count 1 and pointPos -1.
    char digits[kSignificantDigits];
    int count = 0;
    int pointPos = 0;
};

// Needs a finite value above 0. 1234.5 is printed as 1.23450000000000e+03; the power 3 becomes
// pointPos 4, since the point moves in front of the first digit, and dropping the zeros leaves
// count 5.
DecimalDigits ToDigits(double value) {
    // "d.dddddddddddddde+XX"
    char text[32];
    const char* const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, kSignificantDigits - 1)
            .ptr;
    DecimalDigits number;
    number.digits[0] = text[0];
    std::copy(text + 2, text + 1 + kSignificantDigits, number.digits + 1);
    // The "e" stands just before this, so it points at the exponent's sign, which to_chars writes
    // for positive exponents too.
    const char* exponent = text + 2 + kSignificantDigits;
    const bool negativeExponent = exponent[0] == '-';
    int power = 0;
    for (const char* c = exponent + 1; c < end; ++c) {  // to_chars writes no terminator
        power = power * 10 + (*c - '0');
    }
    number.pointPos = (negativeExponent ? -power : power) + 1;
    number.count = kSignificantDigits;
    while (number.count > 0 && number.digits[number.count - 1] == '0') {
        --number.count;
    }
    return number;
}

/// Rounds half away from zero to `fractionDigits` digits after the point.
void Round(DecimalDigits& number, int fractionDigits) {
    // How many leading digits survive. 1234.5 without decimals keeps 4; the next digit is 5, so
    // the result is 1235.
    const int keep = number.pointPos + fractionDigits;
    if (keep >= number.count) {
        return;
    }
    // A negative count means that even the first digit lies beyond the place that decides the
    // rounding, so the value becomes zero, stored as no digits.
    if (keep < 0 || number.digits[keep] < '5') {
        number.count = std::max(keep, 0);
    } else {
        // The carry runs back over nines. 999.96 to one decimal has only nines before the 6, so i
        // reaches 0 and the number becomes a single 1 with pointPos raised from 3 to 4, which is
        // 1000.
        int i = keep;
        while (i > 0 && number.digits[i - 1] == '9') {
            --i;
        }
        if (i == 0) {
            number.digits[0] = '1';
            number.count = 1;
            ++number.pointPos;
            return;
        }
        ++number.digits[i - 1];
        number.count = i;
    }
    // Cutting can expose zeros: 1.203 to two decimals leaves "120", which must shrink to "12" so
    // that optional decimals are not written.
    while (number.count > 0 && number.digits[number.count - 1] == '0') {
        --number.count;
    }
}

/// A custom number format of "0" and "#" placeholders around at most one ".".
struct NumberFormat {
    int minIntegerDigits = 0;   // placeholders from the first "0" up to the point
    int minFractionDigits = 0;  // placeholders after the point up to the last "0"
    int maxFractionDigits = 0;  // placeholders after the point
};

NumberFormat ParseNumberFormat(std::string_view fmtstr) {
    NumberFormat format;
    const std::size_t point = fmtstr.find('.');
    const std::string_view integerPart = fmtstr.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : fmtstr.substr(point + 1);
    const auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
    // A second point lands in the fraction part and fails the placeholder test; a lone "." fails
    // the size test.
    const bool valid = !fmtstr.empty() &&
                       std::all_of(integerPart.begin(), integerPart.end(), isPlaceholder) &&
                       std::all_of(fractionPart.begin(), fractionPart.end(), isPlaceholder) &&
                       integerPart.size() + fractionPart.size() > 0;
    if (!valid) {
        throw std::invalid_argument("number format \"" + std::string(fmtstr) +
                                    "\" is not supported: use the placeholders 0 and # around at most one .");
    }
    const std::size_t firstZero = integerPart.find('0');
    format.minIntegerDigits =
        firstZero == std::string_view::npos ? 0 : static_cast<int>(integerPart.size() - firstZero);
    const std::size_t lastZero = fractionPart.rfind('0');
    format.minFractionDigits = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
    format.maxFractionDigits = static_cast<int>(fractionPart.size());
    return format;
}

/// Appends a finite value >= 0 written with `format`.
void AppendNumber(std::string& out, double value, const NumberFormat& format) {
    // Zero is given no digits and pointPos 0, so "0" pads it to one zero while "#" writes nothing.
    DecimalDigits number = value > 0 ? ToDigits(value) : DecimalDigits{};
    Round(number, format.maxFractionDigits);
    const int integerDigits = std::max(number.pointPos, 0);
    out.append(static_cast<std::size_t>(std::max(format.minIntegerDigits - integerDigits, 0)), '0');
    for (int i = 0; i < integerDigits; ++i) {
        // Stripped zeros come back here: 1200 is stored as "12" with pointPos 4.
        out += i < number.count ? number.digits[i] : '0';
    }
    // Decimals left after rounding, raised to the required number: 2.5 is "2.5" with "0.##" and
    // "2.50" with "0.00".
    const int fractionDigits = std::max(
        std::clamp(number.count - number.pointPos, 0, format.maxFractionDigits), format.minFractionDigits);
    if (fractionDigits > 0) {
        out += '.';
    }
    for (int i = number.pointPos; i < number.pointPos + fractionDigits; ++i) {
        // A negative index stands for a zero between the point and the first digit: 0.05 starts at
        // -1, writing "0" and then "5".
        out += i >= 0 && i < number.count ? number.digits[i] : '0';
    }
}

/// Appends the suffix of decimal exponent `pwr`.
void AppendPowerSuffix(std::string& out, int pwr) {
    // Integer division truncates toward zero, so -1 and -2 also fall in step 0 and the check
    // rejects -3 and below.
    const int step = pwr / 3;
    if (step < 0) {
        throw std::out_of_range("no power suffix for the negative exponent " + std::to_string(pwr));
    }
    if (step < kNamedSteps) {
        out += Formatter::PowerSuffixes[step];
        return;
    }
    // Letters continue where the named table ends: s = 0 gives "aa", 25 gives "zz", 26 gives "aba"
    // and 675, the last one, "azz".
    const int s = step - kNamedSteps;
    if (s < kLetters) {
        out.append(2, static_cast<char>('a' + s));
    } else if (s < kLetters * kLetters) {
        out += 'a';
        out += static_cast<char>('a' + s / kLetters);
        out += static_cast<char>('a' + s % kLetters);
    } else {
        throw std::invalid_argument("value for 10^(" + std::to_string(pwr) + "*3) is too big");
    }
}

/// The price scaled to its thousands step and written with `format`, then its power suffix.
/// With `cut`, the number text keeps only its first `cut` characters, stripped of "." at both ends.
std::string FormatScaled(double price, const NumberFormat& format, std::optional<std::size_t> cut) {
    if (std::isinf(price) && price > 0) {
        return std::string(kInfinity);
    }
    std::string text;
    // Written as a negation so that NaN is caught along with negatives and prices below 1. This
    // also guards DecimalExponent, which needs at least 1.
    if (!(price >= 1)) {
        text += '0';
        return text;
    }
    const int exponent = DecimalExponent(price);
    // 12345 has exponent 4, so it is divided by 10^3 and written as 12.345 before the suffix of
    // step 1.
    AppendNumber(text, price / PowersOfTen()[exponent / 3 * 3], format);
    if (cut) {
        // Cutting "12.345" to 3 characters leaves "12.", which becomes "12". On an empty text npos
        // + 1 wraps to 0, so both erases do nothing.
        text.resize(std::min(text.size(), *cut));
        text.erase(text.find_last_not_of('.') + 1);
        text.erase(0, text.find_first_not_of('.'));
    }
    AppendPowerSuffix(text, exponent);
    return text;
}

}  // namespace

std::string Formatter::FormatPrice(double price, std::string_view fmtstr) {
    return FormatScaled(price, ParseNumberFormat(fmtstr), std::nullopt);
}

// minSize acts as an upper limit on the number's characters, the point included and the suffix
// not; negatives count as 0. 1234567 with 4 is rounded to "1.235", cut to "1.23" and given the
// suffix of step 2.
std::string Formatter::FormatPrice(double price, int minSize) {
    static constexpr NumberFormat kThreeDecimals{1, 3, 3};  // "0.000"
    static constexpr NumberFormat kWhole{1, 0, 0};          // "0"
    return FormatScaled(price, price >= 1000 ? kThreeDecimals : kWhole,
                        static_cast<std::size_t>(std::max(minSize, 0)));
}

std::string Formatter::FormatSpeed(double speed, int minSize) {
    std::string text = FormatPrice(speed, minSize);
    text += '/';
    text += SecondsFormat;
    return text;
}

// Takes a fraction: 0.25 with minSize 2 gives "+25%". Results below one percent, negatives
// included, show as "+0%".
std::string Formatter::FormatPercents(double value, int minSize) {
    std::string text = "+";
    text += FormatPrice(value * 100, minSize);
    text += '%';
    return text;
}

std::string Formatter::FormatBonusPercents(double value) {
    static constexpr NumberFormat kOneDecimal{1, 0, 1};  // "0.#"
    static constexpr NumberFormat kWhole{1, 0, 0};       // "0"
    const double percent = value * 100;
    std::string text = "+";
    // Catches NaN as well as zero and negatives, none of which AppendNumber may be given here.
    if (!(percent > 0)) {
        text += '0';
    } else if (percent < 100) {
        // Bypasses FormatPrice, which would show anything below 1 as 0: a value of 0.004 gives
        // "+0.4%".
        AppendNumber(text, percent, kOneDecimal);
    } else if (percent < 1e6) {
        std::string digits;
        AppendNumber(digits, percent, kWhole);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A comma goes wherever a multiple of three digits remains: "12345" gets it at i = 2,
            // giving "12,345".
            if (i > 0 && (digits.size() - i) % 3 == 0) {
                text += ',';
            }
            text += digits[i];
        }
    } else {
        text += FormatPrice(percent, 5);
    }
    text += '%';
    return text;
}

// Levels count from 0 but are shown from 1; widening first keeps the largest int from overflowing.
std::string Formatter::FormatLevel(int level) { return std::to_string(static_cast<std::int64_t>(level) + 1); }

// Milliseconds to [-][days.]hh:mm:ss, with the part below a second dropped: 90061000 gives
// "1.01:01:01", and -500 gives "00:00:00" without a sign.
std::string Formatter::FormatTimeMiliseconds(double time) {
    constexpr double kMaxSeconds = 1e18;  // far beyond any countdown; keeps the conversion defined
    // NaN is replaced first because clamp would let it through to the integer conversion.
    const double seconds =
        std::isnan(time) ? 0 : std::clamp(std::trunc(time / 1000), -kMaxSeconds, kMaxSeconds);
    const auto total = static_cast<std::int64_t>(seconds);
    const std::uint64_t magnitude =
        total < 0 ? static_cast<std::uint64_t>(-total) : static_cast<std::uint64_t>(total);
    const std::uint64_t days = magnitude / 86400;
    char text[40];
    char* end = text;
    if (total < 0) {
        *end++ = '-';
    }
    if (days > 0) {
        end = std::to_chars(end, text + sizeof text, days).ptr;
        *end++ = '.';
    }
    const auto twoDigits = [&end](std::uint64_t value) {
        *end++ = static_cast<char>('0' + value / 10);
        *end++ = static_cast<char>('0' + value % 10);
    };
    twoDigits(magnitude / 3600 % 24);
    *end++ = ':';
    twoDigits(magnitude / 60 % 60);
    *end++ = ':';
    twoDigits(magnitude % 60);
    return std::string(text, end);
}

std::string Formatter::FormatLocalizedString(std::string_view input) {
    const Translator& translator = CurrentTranslator();
    // Without a translator the input itself is the result.
    return translator ? translator(input) : std::string(input);
}

void Formatter::SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

Formatter::Translator& Formatter::CurrentTranslator() {
    static Translator translator;
    return translator;
}

std::string Formatter::GetPowerSuffix(int pwr) {
    std::string suffix;
    AppendPowerSuffix(suffix, pwr);
    return suffix;
}

// Gives the lowest exponent of the suffix's step, a multiple of three, so exponent 4 comes back as
// 3.
int Formatter::ParsePowerSuffix(std::string_view suffix) {
    if (suffix.empty()) {
        return 0;
    }
    const auto named = std::find(PowerSuffixes.begin(), PowerSuffixes.end(), suffix);
    if (named != PowerSuffixes.end()) {
        return static_cast<int>(named - PowerSuffixes.begin()) * 3;
    }
    const auto letter = [](char c) { return static_cast<std::int64_t>(c - 'a'); };
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max() / 3 - kNamedSteps;
    std::int64_t s = 0;
    if (suffix.size() == 2) {
        // Both letters of a generated pair are the same, so one is enough.
        s = letter(suffix[1]);
    } else {
        // Longer suffixes drop their leading letter and read the rest in base 26: "aba" gives 1 *
        // 26 + 0 = 26.
        for (char c : suffix.substr(1)) {
            s = s * kLetters + letter(c);
            // Checked after each letter, so s cannot overflow however long the suffix is, and the
            // final multiplication fits an int.
            if (s > kLimit || s < -kLimit) {
                throw std::out_of_range("power suffix \"" + std::string(suffix) + "\" is too big");
            }
        }
    }
    return static_cast<int>((s + kNamedSteps) * 3);
}

}  // namespace hb
