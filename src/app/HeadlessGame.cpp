/*
 * Plays the game without a window, from start-up to the saved state and its summary line. Run
 * installs the platform, starts the virtual clock, builds the scene and lets the installer run the
 * start-up chain; only then does it play and save. The services are reached through ServiceHolder,
 * which is shared state, so the destructor resets it. Two stamps written after a good save let the
 * next run's clock go on from this one.
 */
#include "app/HeadlessGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <ostream>
#include <string>
#include <utility>

#include "app/AutoPlayer.h"
#include "app/GameLog.h"
#include "app/GamePlatform.h"
#include "app/GameSummary.h"
#include "app/TimeGameClock.h"
#include "core/data/DataReader.h"
#include "core/data/StateSanitizer.h"
#include "core/log/Logger.h"
#include "initialization/ServiceHolder.h"
#include "platform/DataDirectory.h"
#include "platform/LocalAdNetwork.h"
#include "scene/GameInstaller.h"
#include "scene/Initializator.h"
#include "scene/SchedulerTicker.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "ui/BuildConfirmModel.h"
#include "ui/SimpleGuiManager.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

// The system clock, or one standing at --start-time.
std::unique_ptr<ITimeUtils> SystemTime(const CommandLine& options) {
    if (options.StartTime) {
        return std::make_unique<ManualTimeUtils>(*options.StartTime);
    }
    return std::make_unique<TimeUtils>();
}

}  // namespace

// The options and both streams are kept by reference and must outlive this object.
HeadlessGame::HeadlessGame(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& out,
                           std::ostream& err)
    : _options(options),
      _defaultAssets(std::move(defaultAssets)),
      _out(out),
      _err(err),
      _systemTime(SystemTime(options)) {}

HeadlessGame::~HeadlessGame() {
    // The scene's screen models hold the services, and the services hold scheduled actions and
    // this object's clocks: they go in that order.
    _engine.reset();
    ServiceHolder::Reset();
    Scheduler::Reset();
    DataReader::Reset();
}

int HeadlessGame::Run() {
    GameSummary::Start start = GameSummary::Start::NewPlayer;
    try {
        SetUpPlatform();
        // Asked before the start-up chain runs, so that the answer is about the store as this run
        // found it.
        if (ServiceHolder::Preferences()->Has(DataReader::STATE_KEY)) {
            start = GameSummary::Start::Loaded;
        }
        BuildScene();
        _installer->InstallBindings();
    } catch (const std::exception& error) {
        _err << "heartbloom: cannot start: " << error.what() << "\n";
        return CommandLine::UsageExitCode;
    }
    // The chain can also stop without throwing, so its result is checked before the logic is used.
    if (!_initializator->Initialized() || !ServiceHolder::Logic()) {
        _err << "heartbloom: cannot start: the start-up chain did not complete\n";
        return FailureExitCode;
    }
    // A backup key means that the stored save could not be read, which overrules the Loaded set
    // above.
    if (!ServiceHolder::StateBackupKey().empty()) {
        start = GameSummary::Start::Recovered;
    }
    LogicService& logic = *ServiceHolder::Logic();
    // Read before Play moves the clock, so that this income and the clock's start describe the
    // time away and not the time played.
    const double offlineIncome = logic.Generators().Simulated().Value();
    const double clockStart = _clock->Now();
    try {
        if (_options.Seconds) {
            Play(*_options.Seconds);
        }
        Save();
    } catch (const std::exception& error) {
        _err << "heartbloom: the game stopped: " << error.what() << "\n";
        return FailureExitCode;
    }

    GameSummary summary(logic.Balance(), *logic.State());
    summary.From(start, ServiceHolder::StateBackupKey(), ServiceHolder::StateRestoredFrom())
        .BoostsRunning(static_cast<int>(logic.BoostsModule().GetEndTimes().size()));
    if (_options.Seconds) {
        summary.Played((_clock->Now() - clockStart) / 1000.0);
    }
    // Set only when both stamps of an earlier run were read. A clock that starts 2000 ms after the
    // previous end reports 2 s away.
    if (_previousEndMs) {
        summary.Offline(offlineIncome, clockStart - *_previousEndMs);
    }
    _out << summary.Line() << "\n";
    if (!logic.SaveFailure().empty()) {
        _err << "heartbloom: " << logic.SaveFailure() << "; the previous save is kept\n";
        return FailureExitCode;
    }
    return 0;
}

// The order matters: the log comes first so that later steps can write to it, StartClock reads its
// stamps from the installed preferences, and the game clock and the scheduler take the clock that
// StartClock makes.
void HeadlessGame::SetUpPlatform() {
    const std::filesystem::path dataDir = DataDirectory::Resolve(_options.DataDir);
    _log = std::make_unique<GameLog>(dataDir, _options.Verbose, _err);
    _adNetwork = GamePlatform::Install(_options, dataDir, _defaultAssets);
    StartClock();
    _gameClock = std::make_unique<TimeGameClock>(*_clock);
    Scheduler::Init(*_clock);
}

// The scene owns the components; the pointers kept here are valid only until _engine is reset.
void HeadlessGame::BuildScene() {
    _engine = std::make_unique<engine::HeadlessEngine>();
    engine::SceneObject& game = _engine->engine.GetScene().CreateObject("Game");
    _gui = &game.AddComponent<SimpleGuiManager>();
    _initializator = &game.AddComponent<Initializator>();
    _installer = &game.AddComponent<GameInstaller>();
    _initializator->SetGameInstaller(*_installer);
    _initializator->SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(*_gameClock));
    _installer->SetInitializator(*_initializator);
}

// Works out where game time begins. If the previous run saved 60000 ms ago by the system clock and
// --away is 10, the clock starts 70000 ms after the stored game time.
void HeadlessGame::StartClock() {
    const double systemNowMs = _systemTime->Now();
    double startMs = systemNowMs;
    const std::optional<double> gameTime = ReadStamp(GameTimeKey);
    const std::optional<double> savedAt = ReadStamp(SavedAtKey);
    // One stamp without the other says nothing about the time passed, so the clock then starts at
    // the system time.
    if (gameTime && savedAt) {
        _previousEndMs = gameTime;
        // The limit at 0 keeps game time from running backwards when the system clock was set back
        // after the save.
        startMs = *gameTime + std::max(0.0, systemNowMs - *savedAt);
    }
    startMs += std::floor(_options.Away.value_or(0) * 1000);
    _clock = std::make_shared<ManualTimeUtils>(startMs);
    ServiceHolder::Time() = _clock;
}

std::optional<double> HeadlessGame::ReadStamp(const char* key) {
    const std::optional<std::string> stored = ServiceHolder::Preferences()->Get(key);
    if (!stored) {
        return std::nullopt;
    }
    double stamp = 0;
    const char* end = stored->data() + stored->size();
    // The number must fill the whole text: parsing stops at the first character that does not fit,
    // so "1700000000000x" leaves parsed short of end and is refused.
    const auto [parsed, error] = std::from_chars(stored->data(), end, stamp);
    // Not finite or before the game existed: no clock can go on from it.
    if (error != std::errc() || parsed != end || !std::isfinite(stamp) ||
        stamp < StateSanitizer::GameEpochMs) {
        Logger::Warning("[Headless] Ignoring an unreadable " + std::string(key) + ": " + *stored);
        return std::nullopt;
    }
    return stamp;
}

// Steps the logic by hand, frame by frame. The clock is set first in each frame, so that ad
// events, fixed updates, scheduled actions and the player's turn all see that frame's time.
void HeadlessGame::Play(double seconds) {
    AutoPlayer player(*ServiceHolder::Logic(), *_adNetwork, _gui->Get<BuildConfirmModel>());
    TempSpeedupModule& speedup = *ServiceHolder::TempSpeedupModule();
    const int fps = _engine->engine.TargetFrameRate();
    const double startMs = _clock->Now();
    const long long frames = std::llround(seconds * fps);
    // At 60 frames a second the player acts on every 15th frame. The lower limit of 1 keeps the
    // remainder below from dividing by zero when the rate is under 4.
    const long long framesPerTurn = std::max(1, fps / TurnsPerSecond);
    double fixedTimeSec = 0;
    for (long long frame = 1; frame <= frames; ++frame) {
        // Whole milliseconds, computed from the start so that no rounding piles up.
        _clock->Set(std::floor(startMs + static_cast<double>(frame) * 1000.0 / fps));
        _adNetwork->DeliverEvents();
        player.WatchAds();
        // Carries the unused time over to the next frame. At 60 frames a second the first frame
        // gathers 0.0167 s and makes no step; the second reaches 0.0333 s, makes one and keeps
        // 0.0133 s. This averages 50 steps a second.
        for (fixedTimeSec += 1.0 / fps; fixedTimeSec >= FixedStepSec; fixedTimeSec -= FixedStepSec) {
            speedup.FixedUpdate();
        }
        SchedulerTicker::Tick();
        if (frame % framesPerTurn == 0) {
            player.Act();
        }
        speedup.LateUpdate();
    }
}

void HeadlessGame::Save() {
    _initializator->SaveAll();
    if (!ServiceHolder::Logic()->SaveFailure().empty()) {
        return;  // the clock's stamps belong with a save that was written
    }
    const auto stamp = [](double ms) { return std::to_string(static_cast<long long>(ms)); };
    // StartClock uses the stamps only as a pair, so they are stored in one call.
    ServiceHolder::Preferences()->SetMany(
        {{GameTimeKey, stamp(_clock->Now())}, {SavedAtKey, stamp(_systemTime->Now())}});
}

}  // namespace hb
