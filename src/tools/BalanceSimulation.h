#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/CommandLine.h"
#include "tools/SimulatedPlayer.h"

namespace hb {

class GameSession;
class IGenerator;
class ManualTimeUtils;
class PacingRecorder;
struct PlayerState;

/// Plays the game's own logic and content with a scripted player on a virtual clock: a new game
/// from its first start, through the start-up chain, the tutorial, every purchase and reset, and
/// for the idle player every closing and reopening with its offline catch-up.
///
/// The clock either steps frames as the headless game does, or jumps: from each step straight to
/// the next due action of the scheduler, the player's next turn or the next sample, whichever
/// comes first. The production cycles of automated generators are the exception: they only add
/// a batch to their store, and a generator catches up every cycle end the clock has passed in
/// one go, so the clock jumps over them and lets each generator catch up just before the next
/// step. Nothing else in the logic happens between steps, so both clocks reach the same state.
class BalanceSimulation {
public:
    enum class Clock { Jumps, Frames };

    struct Options {
        PlayerKind player = PlayerKind::Active;
        /// Game time to play, in seconds.
        double seconds = 0;
        Clock clock = Clock::Jumps;
        /// The game data folder.
        std::filesystem::path assets;
        /// Where the game keeps its save and local files; an empty folder for a new game.
        std::filesystem::path dataDir;
        /// The clock's start: 2025-01-01 00:00 UTC, so that every run is the same.
        double startMs = 1'735'689'600'000;
        /// Game time between two rows of the progression, in seconds.
        double sampleEverySec = 60;
        /// Keep the time of every turn of the player (`TurnTimes`).
        bool recordTurns = false;
        /// Called whenever another hundredth of the game time has been played, with the share done.
        std::function<void(double)> progress;
    };

    /// `recorder` must outlive the simulation.
    BalanceSimulation(Options options, PacingRecorder& recorder);
    ~BalanceSimulation();
    BalanceSimulation(const BalanceSimulation&) = delete;
    BalanceSimulation& operator=(const BalanceSimulation&) = delete;

    /// Starts the new game. Throws with the message of the step that failed, naming the file at
    /// fault for unusable game data.
    void Start();
    /// Plays the whole time after `Start`. Throws std::logic_error when the game's schedule stops
    /// moving on, or with the game's message when it stops.
    void Play();
    /// The live player state of the running game; valid until the next call.
    const PlayerState& State() const;
    /// The times of the player's turns so far, when the options ask for them.
    const std::vector<double>& TurnTimes() const { return _turns; }

private:
    void Open();
    void Close();
    /// Lets go of the running game: the player, the recorder and the generators.
    void Forget();
    /// The work of one frame or jump at `nowMs`.
    void Step(double nowMs);
    /// The time of the step after the one at `nowMs`.
    double NextStepMs(double nowMs);
    /// The cycle ends of the built automated generators.
    std::span<const double> CatchingUpEnds();

    Options _options;
    PacingRecorder& _recorder;
    CommandLine _platform;  // the platform options of every game start
    std::shared_ptr<ManualTimeUtils> _clock;
    std::unique_ptr<GameSession> _session;
    SimulatedPlayer _player;
    std::vector<double> _turns;
    std::vector<IGenerator*> _generators;  // of the running game
    std::vector<double> _catchingUpEnds;   // scratch of CatchingUpEnds
    double _nextSampleMs;
    long long _frame = 0;
    int _stepsWithoutTime = 0;
    double _nextProgress = 0;
};

}  // namespace hb
