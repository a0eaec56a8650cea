/*
 * Pins how CommandLine::Parse turns a list of arguments into typed fields and which lists it
 * refuses. The lists hold only options, without the program's name in front. The first tests read
 * the fields back, including those left unset when their flag is absent; the last one goes through
 * unusable lists and expects a CommandLineError whose message names the problem. Some flags depend
 * on others, so an accepted list often carries `--headless` or `--simulate` just to make the flag
 * under test legal.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hb {
namespace {

TEST(CommandLine, ParsesFlagsInBothForms) {
    // Mixes `--flag value` with `--flag=value` in one list, so a value read in one form must not
    // upset the flag that follows it.
    const CommandLine c = CommandLine::Parse({"--headless", "--data-dir", "/tmp/d", "--assets=/a", "--lang",
                                              "de", "--seconds=600", "--away", "3600.5", "--ad-fill", "0.5"});
    EXPECT_TRUE(c.Headless);
    EXPECT_FALSE(c.Help);
    EXPECT_EQ(c.DataDir, "/tmp/d");
    EXPECT_EQ(c.AssetsDir, "/a");
    EXPECT_EQ(c.Lang, "de");
    EXPECT_EQ(c.Seconds, 600);
    EXPECT_EQ(c.Away, 3600.5);
    EXPECT_EQ(c.AdFill, 0.5);

    const CommandLine none = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_FALSE(none.Headless);
    // These fields can be unset, which differs from holding a zero or an empty text; `Lang` is a
    // plain string and is empty when not given.
    EXPECT_FALSE(none.DataDir);
    EXPECT_FALSE(none.Seconds);
    EXPECT_TRUE(none.Lang.empty());
    EXPECT_TRUE(CommandLine::Parse({"--help"}).Help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).Version);
    EXPECT_TRUE(CommandLine::Parse({"--headless", "--verbose"}).Verbose);
    EXPECT_EQ(CommandLine::Parse({"--script", "play.txt"}).Script, "play.txt");
}

// A date alone means midnight UTC, and the trailing Z may be left out. 2026-01-01 is 20454 days
// after 1970-01-01, and 20454 * 86'400'000 ms = 1'767'225'600'000. The last case is a real leap
// day; 2026-02-29 is among the refused values further down.
TEST(CommandLine, ReadsTheStartTimeAsMillisecondsOrAUtcDate) {
    const struct {
        const char* value;
        double wantMs;
    } cases[] = {
        {"0", 0},
        {"1767225600000", 1'767'225'600'000},
        {"2026-01-01", 1'767'225'600'000},
        {"2026-01-01T00:00:00Z", 1'767'225'600'000},
        {"2024-02-29T23:59:59", 1'709'251'199'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CommandLine::Parse({"--headless", "--start-time", c.value}).StartTime, c.wantMs);
    }
}

TEST(CommandLine, SimulateTakesDaysAPlayerAndAFolder) {
    const CommandLine c = CommandLine::Parse({"--simulate", "0.5", "--player=no-ads", "--out", "runs/a"});
    EXPECT_EQ(c.SimulateDays, 0.5);
    EXPECT_EQ(c.Player, PlayerKind::NoAds);
    EXPECT_EQ(c.Out, "runs/a");

    const CommandLine plain = CommandLine::Parse({"--simulate", "30"});
    EXPECT_EQ(plain.SimulateDays, 30);
    EXPECT_FALSE(plain.Player) << "the active player unless told";
    EXPECT_FALSE(plain.Out) << "no files unless told";
    // Each name that PlayerKindName gives must parse back to the same kind. The kinds are listed
    // by hand, so a new one has to be added here to be covered.
    for (const PlayerKind kind : {PlayerKind::Active, PlayerKind::NoAds, PlayerKind::Idle}) {
        const std::string name(PlayerKindName(kind));
        EXPECT_EQ(CommandLine::Parse({"--simulate", "1", "--player", name}).Player, kind) << name;
    }
}

// Covers unknown flags, missing or repeated values, numbers out of range and flags that do not go
// together. An option is not taken as the value of the one before it, so `--data-dir --headless`
// lacks a value, just as `--data-dir=` does. Numbers must be finite and used up to the last
// character, which refuses "inf", "nan" and "10s". The start time 253402300800000 is the first
// millisecond of the year 10000 and already too late.
TEST(CommandLine, RejectsUnusableArgumentsNamingTheFlag) {
    const struct {
        std::vector<std::string> args;
        // Only a part of the message, found anywhere in it, so some entries stop before the full
        // wording.
        const char* wantInMessage;
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"headless"}, "unknown option \"headless\""},
        {{"--headless", "--data-dir"}, "--data-dir needs a value"},
        {{"--headless", "--data-dir="}, "--data-dir needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--headless", "--seconds", "ten"}, "--seconds needs a number of seconds"},
        {{"--headless", "--seconds", "-5"}, "--seconds needs a number"},
        {{"--headless", "--seconds", "10s"}, "--seconds needs a number"},
        {{"--headless", "--seconds", "inf"}, "--seconds needs a number"},
        {{"--headless", "--seconds", "nan"}, "--seconds needs a number"},
        {{"--headless", "--seconds", "1e300"}, "--seconds needs a number"},
        {{"--seconds", "10"}, "--seconds needs --headless"},
        {{"--headless", "--away", "10"}, "--away needs --seconds"},
        {{"--lang", "English"}, "--lang needs a lower-case language code"},
        {{"--ad-fill", "1.5"}, "--ad-fill needs the share of ad requests"},
        {{"--ad-fill", "half"}, "--ad-fill needs the share of ad requests"},
        {{"--ad-fill", "nan"}, "--ad-fill needs the share of ad requests"},
        {{"--lang", "../x"}, "--lang needs a lower-case language code"},
        {{"--start-time", "0"}, "--start-time needs --headless, --frames or --script"},
        {{"--headless", "--start-time", "-5"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "253402300800000"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "2026-02-29"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "2026-13-01"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "1969-12-31"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "2026-01-01T24:00:00"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "2026-01-01 08:00:00"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "2026-1-01"}, "--start-time needs milliseconds"},
        {{"--headless", "--start-time", "tomorrow"}, "--start-time needs milliseconds"},
        {{"--export", "a.json", "--import", "b.json"}, "--export and --import run alone"},
        {{"--headless", "--import", "b.json"}, "--export and --import run alone"},
        {{"--simulate", "0"}, "--simulate needs a number of days above 0"},
        {{"--simulate", "3651"}, "--simulate needs a number of days"},
        {{"--simulate", "a week"}, "--simulate needs a number of days"},
        {{"--simulate", "1", "--player", "lazy"}, "--player needs active, no-ads or idle, not \"lazy\""},
        {{"--player", "idle"}, "--player needs --simulate"},
        {{"--simulate", "1", "--headless"}, "--simulate runs on its own"},
        {{"--out", "dir"}, "--out needs --simulate"},
        {{"--headless", "--script", "a.txt"}, "--script plays the game window"},
        {{"--script", "a.txt", "--frames", "10"}, "--script plays the game window"},
        {{"--script"}, "--script needs a value"},
    };
    for (const auto& c : cases) {
        // The whole list goes into the trace, since many cases share a first or last argument and
        // could not be told apart by it.
        std::string joined;
        for (const std::string& arg : c.args) {
            joined += arg + " ";
        }
        SCOPED_TRACE(joined);
        try {
            CommandLine::Parse(c.args);
            // Reached only when Parse returns, which means the list was accepted. An exception of
            // another type is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string(error.what()).find(c.wantInMessage), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace hb
