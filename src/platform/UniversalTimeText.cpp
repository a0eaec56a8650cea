/*
 * Converts between a moment in milliseconds and a fixed English date text in UTC. Format splits
 * the moment into a day and a time of day and prints both with the name tables. Parse eats the
 * text from the front with the Take helpers, each of which shortens the view on success and leaves
 * it alone on failure, and then checks the fields against the calendar. Both directions share the
 * name tables, so a change there changes what is written and what is accepted.
 */
#include "platform/UniversalTimeText.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace hb {
namespace {

// Sunday comes first because the index is compared with weekday::c_encoding(), where Sunday is 0.
// Format also prints the entries with %s, so each must stay a null-terminated literal.
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

// The range is half open and keeps the printed year within four digits.
constexpr double FirstMs = -62'135'596'800'000.0;  // 0001-01-01 00:00:00
constexpr double EndMs = 253'402'300'800'000.0;    // 10000-01-01 00:00:00

/// Reads a whole unsigned number of exactly `digits` digits from the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    int value = 0;
    if (text.size() < digits) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    // Stopping early counts as a failure: for two digits, "5 " is refused, so a day must be
    // written "05".
    if (error != std::errc() || end != text.data() + digits) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return value;
}

bool TakeLiteral(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

/// The index of the name `text` starts with, followed by `separator`; consumes both.
template <std::size_t N>
std::optional<unsigned> TakeName(std::string_view& text, const std::array<std::string_view, N>& names,
                                 std::string_view separator) {
    for (unsigned i = 0; i < N; ++i) {
        // The separator must follow at once, and nothing is consumed unless both match. The index
        // counts from 0, so "December " gives 11.
        if (text.starts_with(names[i]) && text.substr(names[i].size()).starts_with(separator)) {
            text.remove_prefix(names[i].size() + separator.size());
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string UniversalTimeText::Format(double unixMs) {
    using namespace std::chrono;
    // Written as a negated range because a comparison with NaN is false. Checking first also keeps
    // the conversion to an integer below within range.
    if (!(unixMs >= FirstMs && unixMs < EndMs)) {
        return "";  // also NaN
    }
    // Floor, not truncation, matters before 1970: -1 ms becomes second -1, which is 23:59:59 on 31
    // December 1969, while truncation would give midnight of the next day.
    const auto seconds = static_cast<std::int64_t>(std::floor(unixMs / 1000.0));
    const sys_seconds time{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> clock{time - day};
    // The longest text, such as "Wednesday, 30 September 2026 00:00:00", has 37 characters and
    // fits with room to spare.
    char text[96];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d",
                  DayNames[weekday{day}.c_encoding()].data(), static_cast<unsigned>(date.day()),
                  MonthNames[static_cast<unsigned>(date.month()) - 1].data(), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<double> UniversalTimeText::Parse(std::string_view text) {
    using namespace std::chrono;
    // The fields are taken in text order and checked afterwards; a missing one stays empty and
    // rejects the whole text before its value is used.
    const auto dayName = TakeName(text, DayNames, ", ");
    const auto dayOfMonth = TakeNumber(text, 2);
    if (!dayName || !dayOfMonth || !TakeLiteral(text, " ")) {
        return std::nullopt;
    }
    const auto month = TakeName(text, MonthNames, " ");
    const auto yearNumber = TakeNumber(text, 4);
    if (!month || !yearNumber || !TakeLiteral(text, " ")) {
        return std::nullopt;
    }
    const auto hour = TakeNumber(text, 2);
    const bool colon1 = TakeLiteral(text, ":");
    const auto minute = TakeNumber(text, 2);
    const bool colon2 = TakeLiteral(text, ":");
    const auto second = TakeNumber(text, 2);
    if (!hour || !colon1 || !minute || !colon2 || !second || !text.empty() || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{*yearNumber}, std::chrono::month{*month + 1},
                              std::chrono::day{static_cast<unsigned>(*dayOfMonth)}};
    // ok() comes first, since a date such as 31 February has no weekday to compare. 22 December
    // 2026 gives weekday 2, which matches "Tuesday".
    if (!date.ok() || weekday{sys_days{date}}.c_encoding() != *dayName) {
        return std::nullopt;
    }
    const sys_seconds time = sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second};
    return static_cast<double>(time.time_since_epoch().count()) * 1000.0;
}

}  // namespace hb
