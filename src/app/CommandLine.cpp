/*
 * Turns the program's arguments into a CommandLine or throws a CommandLineError whose text is
 * meant for the user. One table of flags drives both parsing and the help text: Parse looks each
 * name up there, and the entry's own function converts, checks and stores the value. Rules that
 * tie several flags together are checked after all arguments are read, so the order in which flags
 * are given does not matter. Adding a flag means adding a table entry and, if it depends on
 * others, a rule at the end of Parse.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <string_view>
#include <utility>

namespace hb {
namespace {

// One flag: its name, whether it takes a value, how it is stored, its help line.
struct Flag {
    std::string_view name;
    // Also printed after the name in the help text and in the error for a forgotten value.
    std::string_view valueName;  // empty: a switch without value
    std::string_view help;
    // Gets an empty string for a switch; throws CommandLineError when the value does not fit.
    std::function<void(CommandLine&, const std::string& value)> apply;
    // Reads the answer from the result itself, so whatever apply stores must make this true, or a
    // repeated flag would go unnoticed.
    std::function<bool(const CommandLine&)> given;
};

// Beyond any useful run, and small enough that frame counts and clock stamps stay exact.
constexpr double MaxSeconds = 1e9;
// Ten years of game time.
constexpr double MaxDays = 3650;

// Read in both directions, by ParsePlayer and PlayerKindName. The help line and the error message
// spell the names out themselves, so a new kind has to be added there as well.
constexpr std::pair<std::string_view, PlayerKind> PlayerKinds[] = {
    {"active", PlayerKind::Active}, {"no-ads", PlayerKind::NoAds}, {"idle", PlayerKind::Idle}};

// The whole of `value` as a number; none when it is not one or is out of T's range.
template <class T>
std::optional<T> ParseNumber(const std::string& value) {
    T number{};
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    // Checking ptr refuses trailing text: "12abc" stops at the "a", and "1.5" read as an int stops
    // at the point. An empty value, a leading space or a plus sign fails in from_chars itself.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return number;
}

double ParseSeconds(std::string_view flag, const std::string& value) {
    const std::optional<double> seconds = ParseNumber<double>(value);
    // from_chars reads "nan" and "inf" as doubles. NaN fails both comparisons, so the negated
    // range test refuses it, which testing for < 0 or > MaxSeconds would not; infinity is above
    // the limit.
    if (!seconds || !(*seconds >= 0 && *seconds <= MaxSeconds)) {
        throw CommandLineError(std::string(flag) + " needs a number of seconds from 0 to 1e9, not \"" +
                               value + "\"");
    }
    return *seconds;
}

double ParseAdFill(const std::string& value) {
    const std::optional<double> rate = ParseNumber<double>(value);
    // Both ends are allowed: 0 fills no request, 1 fills each one.
    if (!rate || !(*rate >= 0 && *rate <= 1)) {
        throw CommandLineError(
            "--ad-fill needs the share of ad requests that find an ad, from 0 to 1, not \"" + value + "\"");
    }
    return *rate;
}

double ParseDays(const std::string& value) {
    const std::optional<double> days = ParseNumber<double>(value);
    // Unlike the seconds, 0 is refused here; fractions such as 0.5 are accepted.
    if (!days || !(*days > 0 && *days <= MaxDays)) {
        throw CommandLineError("--simulate needs a number of days above 0 and up to 3650, not \"" + value +
                               "\"");
    }
    return *days;
}

PlayerKind ParsePlayer(const std::string& value) {
    for (const auto& [name, kind] : PlayerKinds) {
        // The match is exact, so "Active" with a capital is refused.
        if (name == value) {
            return kind;
        }
    }
    throw CommandLineError("--player needs active, no-ads or idle, not \"" + value + "\"");
}

int ParseFrames(const std::string& value) {
    // A fraction or a number too large for int comes back empty from ParseNumber and ends in the
    // same error as 0.
    const std::optional<int> frames = ParseNumber<int>(value);
    if (!frames || *frames < 1) {
        throw CommandLineError("--frames needs a whole number of frames (1 or more), not \"" + value + "\"");
    }
    return *frames;
}

// text[at, at + length) as a number when it is all decimal digits; none otherwise.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t length) {
    const std::string_view digits = text.substr(at, length);
    // Needed although ParseNumber follows, because from_chars accepts a minus sign: a
    // two-character field "-1" would otherwise pass as a number.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return ParseNumber<int>(std::string(digits));
}

// "2026-01-01" or "2026-01-01T08:30:00", optionally ending in "Z"; always UTC.
std::optional<double> ParseIsoTime(std::string_view text) {
    // The "Z" may also follow a bare date; it changes nothing, as the time is read as UTC either
    // way.
    if (!text.empty() && text.back() == 'Z') {
        text.remove_suffix(1);
    }
    const bool withTime = text.size() == 19;
    // The length test comes first and keeps the fixed positions below in range: 10 characters are
    // a date, 19 a date with a time.
    if ((text.size() != 10 && !withTime) || text[4] != '-' || text[7] != '-' ||
        (withTime && (text[10] != 'T' || text[13] != ':' || text[16] != ':'))) {
        return std::nullopt;
    }
    const std::optional<int> year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    // A bare date means midnight, so the time parts are 0 instead of empty and pass the check
    // below.
    const std::optional<int> hour = withTime ? Digits(text, 11, 2) : 0;
    const std::optional<int> minute = withTime ? Digits(text, 14, 2) : 0;
    const std::optional<int> second = withTime ? Digits(text, 17, 2) : 0;
    // Years before 1970 would give negative milliseconds. Month and day are left to date.ok(),
    // which knows the length of each month.
    if (!year || !month || !day || !hour || !minute || !second || *year < 1970 || *hour > 23 ||
        *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses dates that have the right form but do not exist, such as 2026-02-29 or month 13.
    if (!date.ok()) {
        return std::nullopt;
    }
    // 2026-01-01 is 20454 days after the epoch, which gives 1767225600000 ms; a time of 08:30:00
    // adds 30600000.
    const auto moment = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second);
    return static_cast<double>(duration_cast<milliseconds>(moment.time_since_epoch()).count());
}

// Milliseconds since the epoch, or an ISO date in UTC; up to the end of the year 9999.
double ParseStartTime(const std::string& value) {
    // Far below 2^53, so every accepted value is exact as a double.
    constexpr long long MaxMs = 253'402'300'799'999;
    std::optional<double> time;
    // A value that is a whole number is taken as milliseconds and not tried as a date: "20260101"
    // means about 5.6 hours after the epoch. "2026-01-01" gets to the date branch because number
    // parsing stops at the first hyphen.
    if (const std::optional<long long> ms = ParseNumber<long long>(value)) {
        if (*ms >= 0 && *ms <= MaxMs) {
            // A number out of range leaves time empty and so ends in the error below.
            time = static_cast<double>(*ms);
        }
    } else {
        time = ParseIsoTime(value);
    }
    if (!time) {
        throw CommandLineError(
            "--start-time needs milliseconds since 1970 or a UTC date such as 2026-01-01 or "
            "2026-01-01T08:30:00Z, not \"" +
            value + "\"");
    }
    return *time;
}

int ParsePage(const std::string& value) {
    const std::optional<int> page = ParseNumber<int>(value);
    // Only the lower limit is checked here; how many pages the gallery has plays no part in
    // parsing.
    if (!page || *page < 1) {
        throw CommandLineError("--page needs a page number (1 or more), not \"" + value + "\"");
    }
    return *page;
}

// "540x960": both sides from 64 to 8192 points.
void ParseWindow(CommandLine& c, const std::string& value) {
    // Splits at the first "x": "540x960" gives 540 and 960, while "1x2x3" leaves "2x3" for the
    // height, which is not a number. A capital "X" is not found, so both sides stay empty.
    const std::size_t by = value.find('x');
    const std::optional<int> width =
        by == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(0, by));
    const std::optional<int> height =
        by == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(by + 1));
    if (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192) {
        throw CommandLineError(
            "--window needs WIDTHxHEIGHT in points, each from 64 to 8192, such as 960x540, not \"" + value +
            "\"");
    }
    // Both sides are stored together and only after the check, so the flag's given test can look
    // at the width alone.
    c.WindowWidth = width;
    c.WindowHeight = height;
}

// Checks the form only, two or three letters from a to z: "en" passes, "DE" and "en-US" do not.
// Whether texts exist for the language is not decided here.
bool IsLanguageCode(const std::string& value) {
    if (value.size() < 2 || value.size() > 3) {
        return false;
    }
    for (char c : value) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

// Built on the first call and kept until the program ends, so the pointers FindFlag hands out stay
// valid. The order of the entries is the order of the help text.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", "", "show this text and exit", [](CommandLine& c, const std::string&) { c.Help = true; },
         [](const CommandLine& c) { return c.Help; }},
        {"--version", "", "show the version and exit",
         [](CommandLine& c, const std::string&) { c.Version = true; },
         [](const CommandLine& c) { return c.Version; }},
        {"--verbose", "", "mirror the whole log to standard error (it always goes to heartbloom.log)",
         [](CommandLine& c, const std::string&) { c.Verbose = true; },
         [](const CommandLine& c) { return c.Verbose; }},
        {"--headless", "", "run without a window: start, play --seconds, save, print a summary",
         [](CommandLine& c, const std::string&) { c.Headless = true; },
         [](const CommandLine& c) { return c.Headless; }},
        {"--data-dir", "DIR",
         "where the save lives (default $XDG_DATA_HOME/heartbloom or ~/.local/share/heartbloom)",
         [](CommandLine& c, const std::string& v) { c.DataDir = v; },
         [](const CommandLine& c) { return c.DataDir.has_value(); }},
        {"--assets", "DIR", "the game data folder (Balance.json, Shop.json, localization)",
         [](CommandLine& c, const std::string& v) { c.AssetsDir = v; },
         [](const CommandLine& c) { return c.AssetsDir.has_value(); }},
        {"--lang", "CODE", "language of the texts, e.g. en or de (default: the system locale)",
         [](CommandLine& c, const std::string& v) {
             // The check also guarantees that a stored code is not empty, which the given test
             // below relies on.
             if (!IsLanguageCode(v)) {
                 throw CommandLineError("--lang needs a lower-case language code such as en or de, not \"" +
                                        v + "\"");
             }
             c.Lang = v;
         },
         [](const CommandLine& c) { return !c.Lang.empty(); }},
        {"--seconds", "N", "with --headless: play N seconds of game time on a virtual clock",
         [](CommandLine& c, const std::string& v) { c.Seconds = ParseSeconds("--seconds", v); },
         [](const CommandLine& c) { return c.Seconds.has_value(); }},
        {"--away", "N", "with --seconds: N seconds pass first, as if the game had been closed",
         [](CommandLine& c, const std::string& v) { c.Away = ParseSeconds("--away", v); },
         [](const CommandLine& c) { return c.Away.has_value(); }},
        {"--start-time", "T",
         "with --headless: the system clock stands still at T; with --frames or --script: the game "
         "clock starts at T (ms since 1970 or a UTC date, e.g. 2026-01-01T08:30:00Z)",
         [](CommandLine& c, const std::string& v) { c.StartTime = ParseStartTime(v); },
         [](const CommandLine& c) { return c.StartTime.has_value(); }},
        {"--engine-demo", "", "open the engine demo window (buttons, fills, tweens, particles, text)",
         [](CommandLine& c, const std::string&) { c.EngineDemo = true; },
         [](const CommandLine& c) { return c.EngineDemo; }},
        {"--screenshot", "FILE", "with --frames: save the last frame as a PNG file",
         [](CommandLine& c, const std::string& v) { c.Screenshot = v; },
         [](const CommandLine& c) { return c.Screenshot.has_value(); }},
        {"--frames", "N", "run N frames at a fixed step, then exit",
         [](CommandLine& c, const std::string& v) { c.Frames = ParseFrames(v); },
         [](const CommandLine& c) { return c.Frames.has_value(); }},
        {"--script", "FILE",
         "play the input script FILE in the game window (taps, holds, swipes, waits, screenshots), then "
         "exit",
         [](CommandLine& c, const std::string& v) { c.Script = v; },
         [](const CommandLine& c) { return c.Script.has_value(); }},
        {"--page", "N", "with --engine-demo: show page N of the gallery first",
         [](CommandLine& c, const std::string& v) { c.Page = ParsePage(v); },
         [](const CommandLine& c) { return c.Page.has_value(); }},
        {"--window", "WxH", "the window's size in points, e.g. 960x540 (default 540x960)",
         [](CommandLine& c, const std::string& v) { ParseWindow(c, v); },
         [](const CommandLine& c) { return c.WindowWidth.has_value(); }},
        {"--ad-fill", "R",
         "the share of ad requests the local ad network fills, from 0 to 1 (default 1), to play \"no ad "
         "ready\"",
         [](CommandLine& c, const std::string& v) { c.AdFill = ParseAdFill(v); },
         [](const CommandLine& c) { return c.AdFill.has_value(); }},
        {"--export", "FILE", "write the save to FILE as JSON text, then exit",
         [](CommandLine& c, const std::string& v) { c.Export = v; },
         [](const CommandLine& c) { return c.Export.has_value(); }},
        {"--import", "FILE",
         "replace the save with the checked save in FILE (the old one is kept as a backup)",
         [](CommandLine& c, const std::string& v) { c.Import = v; },
         [](const CommandLine& c) { return c.Import.has_value(); }},
        {"--simulate", "DAYS",
         "play DAYS game days with a scripted player on a jumping clock, print the pacing",
         [](CommandLine& c, const std::string& v) { c.SimulateDays = ParseDays(v); },
         [](const CommandLine& c) { return c.SimulateDays.has_value(); }},
        {"--player", "KIND", "with --simulate: active (default), no-ads or idle",
         [](CommandLine& c, const std::string& v) { c.Player = ParsePlayer(v); },
         [](const CommandLine& c) { return c.Player.has_value(); }},
        {"--out", "DIR", "with --simulate: write progress.csv and events.csv to DIR",
         [](CommandLine& c, const std::string& v) { c.Out = v; },
         [](const CommandLine& c) { return c.Out.has_value(); }},
    };
    return flags;
}

// Names must match in full, dashes included; shortened flags are not recognised. Returns nullptr
// for an unknown name.
const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : Flags()) {
        if (flag.name == name) {
            return &flag;
        }
    }
    return nullptr;
}

}  // namespace

// The view points at a string literal and stays valid; a value that is not in the table gives "?".
std::string_view PlayerKindName(PlayerKind kind) {
    for (const auto& [name, each] : PlayerKinds) {
        if (each == kind) {
            return name;
        }
    }
    return "?";
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "=" separates name and value, so "--out=a=b" gives the value "a=b".
        // Without one, equals is npos and substr returns the whole argument.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Flag* flag = FindFlag(name);
        // Plain words end here too, since no argument is taken without a flag.
        if (!flag) {
            throw CommandLineError("unknown option \"" + arg + "\" (see --help)");
        }
        // Asked before apply, while the result holds only what earlier arguments stored.
        if (flag->given(result)) {
            throw CommandLineError(name + " is given more than once");
        }
        std::string value;
        if (flag->valueName.empty()) {
            // Even "--help=" with nothing after the sign is refused.
            if (equals != std::string::npos) {
                throw CommandLineError(name + " takes no value");
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Moves i past the value so that the loop does not read it as a flag.
            value = args[++i];
        }
        // No value, or "--data-dir --headless": the value was forgotten, not a folder "--headless".
        if (!flag->valueName.empty() && (value.empty() || value.rfind("--", 0) == 0)) {
            // Catches "--data-dir=" with nothing after it as well. A single dash is let through,
            // so "--seconds -5" gets the range message of ParseSeconds instead.
            throw CommandLineError(name + " needs a value: " + name + " " + std::string(flag->valueName));
        }
        flag->apply(result, value);
    }
    // From here on the flags are checked against each other. The checks run in every case, so a
    // wrong combination is an error even next to --help.
    if (result.Seconds && !result.Headless) {
        throw CommandLineError("--seconds needs --headless");
    }
    if (result.StartTime && !result.Headless && !result.Frames && !result.Script) {
        throw CommandLineError("--start-time needs --headless, --frames or --script");
    }
    // As --seconds needs --headless, this ties --away to --headless too.
    if (result.Away && !result.Seconds) {
        throw CommandLineError("--away needs --seconds");
    }
    if (result.Screenshot && !result.Frames) {
        throw CommandLineError("--screenshot needs --frames");
    }
    const bool transfer = result.Export || result.Import;
    if (transfer &&
        (result.Headless || result.EngineDemo || result.Frames || (result.Export && result.Import))) {
        throw CommandLineError("--export and --import run alone, with --data-dir and --assets at most");
    }
    // With --headless ruled out, --seconds and --away cannot accompany --simulate either.
    if (result.SimulateDays && (result.Headless || result.EngineDemo)) {
        throw CommandLineError("--simulate runs on its own: leave out --headless and --engine-demo");
    }
    if ((result.Player || result.Out) && !result.SimulateDays) {
        // When both flags are given, the message names --out.
        throw CommandLineError(std::string(result.Out ? "--out" : "--player") + " needs --simulate");
    }
    // Rules out --screenshot next to --script as well, because that flag needs --frames;
    // --start-time remains allowed.
    if (result.Script && (result.Headless || result.EngineDemo || result.Frames)) {
        throw CommandLineError(
            "--script plays the game window: it goes without --headless, --engine-demo and "
            "--frames (the script says how long to run)");
    }
    return result;
}

std::string CommandLine::VersionLine() { return std::string("heartbloom ") + HEARTBLOOM_VERSION; }

std::string CommandLine::Usage() {
    std::string text = "Usage: heartbloom [options]\n\nOptions:\n";
    for (const Flag& flag : Flags()) {
        std::string left = "  ";
        left += flag.name;
        if (!flag.valueName.empty()) {
            left += ' ';
            left += flag.valueName;
        }
        // Pads the left column to 18 characters but keeps at least two spaces before the help: "
        // --help" grows from 8 to 18, while "  --screenshot FILE" with its 19 becomes 21 and
        // pushes its text to the right.
        left.resize(std::max<std::size_t>(left.size() + 2, 18), ' ');
        text += left + std::string(flag.help) + "\n";
    }
    return text;
}

}  // namespace hb
