#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"

namespace hb {

class GameInstaller;
class GameLog;
class ITimeUtils;
class Initializator;
class LocalAdNetwork;

/// The start-up that every way of running the game shares: the log in the data directory, the
/// platform pieces of `ServiceHolder` (GamePlatform), the logic clock, and the installation of
/// the game scene, which runs the start-up chain. The runner declares it before its engine, so
/// that the engine goes first: the scene's screen models hold the services, and the services
/// hold scheduled actions and the clock. It empties the service holder, the scheduler and the
/// data reader when it goes.
class GameStartup {
public:
    /// Exit status when the start-up chain stops (a bug, not bad input).
    static constexpr int FailureExitCode = 1;

    /// The start-up objects of the runner's scene.
    struct Scene {
        GameInstaller& installer;
        const Initializator& initializator;
    };

    /// `defaultAssets`: the game data folder when --assets is not given. `err` gets the message
    /// of a start that fails (and the whole log with --verbose).
    GameStartup(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& err);
    ~GameStartup();
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    /// The log and the platform pieces, then `prepare`: the runner sets the clock and builds its
    /// scene. Then the scene's installation. 0 once the chain has completed; otherwise the reason
    /// is on `err` and the result is the exit status: CommandLine::UsageExitCode when the data
    /// directory, the game data or the language cannot be used, FailureExitCode when the chain
    /// did not complete.
    int Start(const std::function<Scene()>& prepare);

    /// Makes `clock` the logic's time source, in the service holder and the scheduler.
    static void SetClock(const std::shared_ptr<ITimeUtils>& clock);

    /// The local ad network, once started; its events wait until the main loop delivers them.
    LocalAdNetwork& AdNetwork() const { return *_adNetwork; }

private:
    const CommandLine& _options;
    std::filesystem::path _defaultAssets;
    std::ostream& _err;
    std::unique_ptr<GameLog> _log;  // first in, last out: the services log while they go
    std::shared_ptr<LocalAdNetwork> _adNetwork;
};

}  // namespace hb
