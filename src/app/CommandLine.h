#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

/// A command line that cannot be used: unknown flag, missing or bad value. The message says
/// which flag and why.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The scripted players of the balance simulator (--player).
enum class PlayerKind { Active, NoAds, Idle };
/// The --player name of the kind: "active", "no-ads" or "idle".
std::string_view PlayerKindName(PlayerKind kind);

/// The options of the `heartbloom` executable. Flags take their value as the next argument or
/// after "=" ("--seconds 600", "--seconds=600"); each flag may be given once.
class CommandLine {
public:
    /// Exit status for a command line that cannot be used and for unusable game data.
    static constexpr int UsageExitCode = 2;

    /// Throws CommandLineError.
    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, const char* const* argv);
    /// The help text: every flag with its meaning.
    static std::string Usage();
    /// What --version prints: "heartbloom" and the project's version.
    static std::string VersionLine();

    bool Help = false;
    bool Version = false;
    /// Mirrors the whole log to standard error.
    bool Verbose = false;
    /// Runs without a window.
    bool Headless = false;
    std::optional<std::string> DataDir;
    std::optional<std::string> AssetsDir;
    /// Language code ("en", "de"); empty: from the system locale.
    std::string Lang;
    /// Game seconds to play on a virtual clock (needs Headless).
    std::optional<double> Seconds;
    /// Game seconds that pass before the played ones begin, as if the game had been closed.
    std::optional<double> Away;
    /// Milliseconds since the epoch: what the system clock reads for the whole of a headless run,
    /// or where the clock of a fixed-step window (Frames, Script) starts.
    std::optional<double> StartTime;
    /// Opens the engine demo window instead of the game.
    bool EngineDemo = false;
    /// With --frames: the PNG file the last frame is written to before exiting.
    std::optional<std::string> Screenshot;
    /// Frames to run before exiting (windowed runs).
    std::optional<int> Frames;
    /// The game window plays this input script, then exits.
    std::optional<std::string> Script;
    /// With --engine-demo: the page shown first, from 1.
    std::optional<int> Page;
    /// The share of ad requests the local ad network fills, 0..1 (1 unless given).
    std::optional<double> AdFill;
    /// The window's size in points, "WIDTHxHEIGHT" (default 540x960).
    std::optional<int> WindowWidth;
    std::optional<int> WindowHeight;
    /// The file the save is written to (as JSON text), instead of running the game.
    std::optional<std::string> Export;
    /// The file whose save replaces the stored one once checked, instead of running the game.
    std::optional<std::string> Import;
    /// Game days the balance simulator plays instead of the game.
    std::optional<double> SimulateDays;
    /// With SimulateDays: the simulator's player; none: the active one.
    std::optional<PlayerKind> Player;
    /// With SimulateDays: the folder its CSV files go to; none: no files.
    std::optional<std::string> Out;
};

}  // namespace hb
