#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameStartup.h"

namespace hb {

class GameScene;
class GameWindow;
class ITimeUtils;
class TimeGameClock;
struct ScriptAction;

/// `heartbloom` without --headless: the game in a portrait window (540x960 unless --window says
/// otherwise; the 1080x1920 canvas keeps its aspect between bars), on the save in the data
/// directory. Runs the start-up chain, then frames at 60 a second until the window closes, which
/// saves. With --frames N it runs N frames on a fixed step (the last one saved by --screenshot),
/// with --script it plays the script's input and exits; either way the game clock follows the
/// frames, and the end saves as closing does. The log goes to the data directory's log file.
class WindowedGame {
public:
    /// Exit status when the window cannot open or a screenshot is not saved.
    static constexpr int FailureExitCode = GameStartup::FailureExitCode;

    /// `defaultAssets`: the game data folder when --assets is not given.
    WindowedGame(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& err);
    ~WindowedGame();

    /// 0 when the game ended well; CommandLine::UsageExitCode for a script, data directory or game
    /// data that cannot be used; FailureExitCode otherwise.
    int Run();

private:
    /// The logic clock and the scene; the start-up objects for the installation.
    GameStartup::Scene BuildScene();
    /// Plays the script's actions after the start-up; returns the exit status.
    int PlayScript(const std::vector<ScriptAction>& script);
    /// The frames of an unscripted run: until the window closes, or the --frames count.
    int RunLoop();

    static constexpr std::uint32_t FixedStepSeed = 20261225;

    const CommandLine& _options;
    std::filesystem::path _assets;
    std::ostream& _err;
    GameStartup _startup;  // first in, last out
    std::unique_ptr<GameWindow> _window;
    std::shared_ptr<ITimeUtils> _clock;
    std::unique_ptr<TimeGameClock> _gameClock;
    std::unique_ptr<GameScene> _scene;
};

}  // namespace hb
