#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hb {

/// The full date-time text with English day and month names, "dddd, dd MMMM yyyy HH:mm:ss"
/// in UTC, e.g. "Tuesday, 22 December 2026 21:54:04". The push service reads it back.
struct UniversalTimeText {
    /// The text of `unixMs` (milliseconds since the epoch), to the whole second below; empty
    /// for a moment outside the years 1 to 9999 or not a number.
    static std::string Format(double unixMs);
    /// The milliseconds since the epoch of such a text; none when it is not one (the day name
    /// is checked against the date).
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace hb
