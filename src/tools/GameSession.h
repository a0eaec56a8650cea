#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "engine/headless/HeadlessEngine.h"

namespace hb {

class BuildConfirmModel;
class Initializator;
class LocalAdNetwork;
class LogicService;
class ManualTimeUtils;
class TimeGameClock;
class SimpleGuiManager;
class TutorialExecutor;

/// One run of the game from its start to its close on a virtual clock, as the headless game
/// runs it: the platform pieces over `options` (data directory, game data), the whole start-up
/// chain with its offline catch-up, then frames of logic work without a window. Only one session
/// lives at a time: the services are the process-wide ones of `ServiceHolder` and `Scheduler`.
class GameSession {
public:
    /// Runs as the last step of the start-up chain, when the logic and the tutorial exist and the
    /// tutorial has not started yet.
    using StartHook = std::function<void(GameSession&)>;

    /// Starts the game at the clock's time; `clock` must outlive the session. Throws with the
    /// message of the step that failed when the game cannot start.
    GameSession(const CommandLine& options, const std::filesystem::path& defaultAssets,
                std::shared_ptr<ManualTimeUtils> clock, StartHook beforeTutorial);
    /// Drops every service and the scheduler's queue; what was not saved is lost.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    LogicService& Logic() const;
    TutorialExecutor& Tutorial() const;
    LocalAdNetwork& AdNetwork() const { return *_adNetwork; }
    /// The build confirmation that every build waits for.
    BuildConfirmModel* BuildConfirm() const;

    /// One frame's logic work at the clock's time: the ad network's events, then the scheduler's
    /// due actions.
    void Step();
    /// The player leaves: the app goes to the background and saves.
    void Leave();

private:
    /// Forgets every service, the scheduler's queue and the markers.
    static void DropServices();

    std::shared_ptr<LocalAdNetwork> _adNetwork;
    std::unique_ptr<TimeGameClock> _gameClock;
    std::unique_ptr<engine::HeadlessEngine> _engine;  // the scene without screens
    SimpleGuiManager* _gui = nullptr;
    Initializator* _initializator = nullptr;
};

}  // namespace hb
