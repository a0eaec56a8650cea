/*
 * Runs the windowed game from script loading to exit status. Run opens the window first, because
 * the start-up chain calls back into BuildScene, which takes the engine from it. Frames then come
 * from PlayScript or RunLoop, and both hand pending ad events to the game as they go. The clocks,
 * the scene and the engine refer to one another, so the order of creation and destruction matters.
 */
#include "app/WindowedGame.h"

#include <exception>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/AdPlaceholderPresenter.h"
#include "app/FrameTimeUtils.h"
#include "app/GameScript.h"
#include "app/GameWindow.h"
#include "app/ScriptPlayer.h"
#include "app/TimeGameClock.h"
#include "engine/core/Random.h"
#include "platform/LocalAdNetwork.h"
#include "scene/GameScene.h"
#include "services/logic/TempSpeedupModule.h"
#include "utils/TimeUtils.h"

namespace hb {

// The path is copied into _assets before _startup takes it by move; this relies on _assets being
// declared before _startup. `options` and `err` are kept by reference and must outlive this
// object.
WindowedGame::WindowedGame(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& err)
    : _options(options),
      _assets(options.AssetsDir ? std::filesystem::path(*options.AssetsDir) : defaultAssets),
      _err(err),
      _startup(options, std::move(defaultAssets), err) {}

WindowedGame::~WindowedGame() {
    // The scene before its engine, and the engine (whose end saves) before the clocks it reads.
    _scene.reset();
    // Left to member order, the window would go after both clocks, since it is declared before
    // them.
    _window.reset();
}

int WindowedGame::Run() {
    // Loaded before the window opens, so an unreadable script ends the run with the usage code and
    // no window.
    std::vector<ScriptAction> script;
    if (_options.Script) {
        try {
            script = GameScript::Load(*_options.Script);
        } catch (const GameScriptError& error) {
            _err << "heartbloom: the script cannot be played: " << error.what() << "\n";
            return CommandLine::UsageExitCode;
        }
    }
    try {
        _window = std::make_unique<GameWindow>(_options, "Heartbloom", _assets);
    } catch (const std::exception& error) {
        _err << "heartbloom: the game window cannot open: " << error.what() << "\n";
        return FailureExitCode;
    }
    // BuildScene fills _scene during this call, and the lines below dereference it. A nonzero
    // status is passed on as the exit code.
    if (const int started = _startup.Start([this] { return BuildScene(); }); started != 0) {
        return started;
    }
    LocalAdNetwork& adNetwork = _startup.AdNetwork();
    AdPlaceholderPresenter adPresenter(adNetwork, _scene->GetAdPlaceholder());
    adNetwork.SetPresenter(&adPresenter);
    const int status = _options.Script ? PlayScript(script) : RunLoop();
    // The network belongs to _startup and outlives the local presenter, so the pointer is cleared
    // before the presenter goes out of scope.
    adNetwork.SetPresenter(nullptr);
    return status;
}

int WindowedGame::PlayScript(const std::vector<ScriptAction>& script) {
    ScriptPlayer player(*_window, [this] { _startup.AdNetwork().DeliverEvents(); });
    try {
        // Play reports a failed screenshot as returned text, empty on success, and a script that
        // cannot go on as an exception; the two give different exit codes.
        if (const std::string failure = player.Play(script); !failure.empty()) {
            _err << "heartbloom: the screenshot was not saved: " << failure << "\n";
            return FailureExitCode;
        }
    } catch (const GameScriptError& error) {
        _err << "heartbloom: the script stopped: " << *_options.Script << ", " << error.what() << "\n";
        return CommandLine::UsageExitCode;
    }
    return 0;
}

GameStartup::Scene WindowedGame::BuildScene() {
    engine::Engine& engine = _window->GetEngine();
    if (_window->FixedStep()) {
        // A fixed-step run replays the same way each time: the clock starts where it is told and
        // the random numbers from one seed.
        _clock = std::make_shared<FrameTimeUtils>(_options.StartTime.value_or(TimeUtils().Now()), engine);
        engine::Random::InitState(FixedStepSeed);
    } else {
        _clock = std::make_shared<TimeUtils>();
    }
    // The clock is registered before the scene is built. The game clock keeps a reference to
    // *_clock and the speedup module is given the game clock, so each must exist before the next.
    GameStartup::SetClock(_clock);
    _gameClock = std::make_unique<TimeGameClock>(*_clock);
    _scene = std::make_unique<GameScene>(engine, std::make_shared<TempSpeedupModule>(*_gameClock));
    return {_scene->Root().installer, _scene->Root().initializator};
}

int WindowedGame::RunLoop() {
    engine::Engine& engine = _window->GetEngine();
    LocalAdNetwork& adNetwork = _startup.AdNetwork();
    const auto deliverAdEvents = [&adNetwork] { adNetwork.DeliverEvents(); };
    if (!_options.Frames) {
        // Ad events are delivered before each frame, the first included; RunFrame returning false
        // ends the loop.
        do {
            deliverAdEvents();
        } while (engine.RunFrame());
        return 0;
    }
    if (const std::string failure =
            _window->RunFrames(*_options.Frames, _options.Screenshot, deliverAdEvents);
        !failure.empty()) {
        _err << "heartbloom: the screenshot was not saved: " << failure << "\n";
        return FailureExitCode;
    }
    return 0;
}

}  // namespace hb
