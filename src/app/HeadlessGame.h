#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb {

class GameInstaller;
class GameLog;
class ITimeUtils;
class Initializator;
class LocalAdNetwork;
class ManualTimeUtils;
class SimpleGuiManager;
class TimeGameClock;

/// The game without a window: sets the platform pieces of `ServiceHolder`, runs the start-up
/// chain on a game scene that has the start-up and the screen manager but no screens, plays
/// `--seconds` of game time with the built-in player when asked, saves and prints one summary
/// line. No engine frame runs: the run steps the logic itself.
///
/// Game time is a virtual clock that moves 1/60 s a frame. A first run starts it at the system
/// time; a later run on the same data directory goes on from where the previous one saved,
/// plus the system time that passed since then (the time the game was closed) and `--away`.
/// With `--start-time` the system clock stands at that time for the whole run, so that runs
/// from the same start repeat exactly. The log goes to the data directory's log file (and with
/// `--verbose` to `err` too); `err` otherwise gets only the message of a run that cannot go on.
class HeadlessGame {
public:
    /// Exit status when the game stops during a run (a bug, not bad input) or its save fails.
    static constexpr int FailureExitCode = 1;
    /// Preferences keys of the virtual clock's time at the last save and of the system time then.
    static constexpr const char* GameTimeKey = "HeadlessGameTime";
    static constexpr const char* SavedAtKey = "HeadlessSavedAt";
    /// Turns of the built-in player per second of game time.
    static constexpr int TurnsPerSecond = 4;
    /// The engine's fixed step, in seconds.
    static constexpr double FixedStepSec = 0.02;

    /// `defaultAssets`: the game data folder when --assets is not given.
    HeadlessGame(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& out,
                 std::ostream& err);
    ~HeadlessGame();

    /// 0 when the run ended with its summary; CommandLine::UsageExitCode when the data
    /// directory, the game data or the language cannot be used; FailureExitCode otherwise,
    /// also after the summary when the last save could not be written (the previous one stays).
    int Run();

private:
    void SetUpPlatform();
    /// The scene's start-up objects, linked as the scene sets them.
    void BuildScene();
    void StartClock();
    /// A stamp stored under `key`; none when absent, unreadable, not finite or before the game.
    static std::optional<double> ReadStamp(const char* key);
    void Play(double seconds);
    void Save();

    const CommandLine& _options;
    std::filesystem::path _defaultAssets;
    std::ostream& _out;
    std::ostream& _err;
    std::unique_ptr<GameLog> _log;  // first in, last out: the services log while they go
    std::unique_ptr<ITimeUtils> _systemTime;
    std::shared_ptr<ManualTimeUtils> _clock;
    std::unique_ptr<TimeGameClock> _gameClock;
    std::shared_ptr<LocalAdNetwork> _adNetwork;  // its events are delivered once a frame
    std::optional<double> _previousEndMs;        // the clock at the end of the previous run
    std::unique_ptr<engine::HeadlessEngine> _engine;
    Initializator* _initializator = nullptr;  // components of the scene's "Game" object
    GameInstaller* _installer = nullptr;
    SimpleGuiManager* _gui = nullptr;
};

}  // namespace hb
