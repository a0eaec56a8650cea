/*
 * Drives a game session on a manual clock, one step at a time. A step sets the clock, runs the
 * session, lets the scripted player act and feeds the recorder; then the next time is chosen.
 * Start must come before Play, because it creates the session that the steps use. When the player
 * leaves between visits, the session is closed and a new one opened later, so all links into a
 * session are dropped and made again.
 */
#include "tools/BalanceSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "scene/Initializator.h"
#include "services/logic/IGenerator.h"
#include "services/logic/LogicService.h"
#include "tools/GameSession.h"
#include "tools/PacingRecorder.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

// Steps in a row at one time stamp before the schedule counts as stuck.
constexpr int MaxStepsWithoutTime = 10'000;

}  // namespace

// The other members read `_options`, which is declared first and so is initialised before them;
// the parameter has been moved from by then.
BalanceSimulation::BalanceSimulation(Options options, PacingRecorder& recorder)
    : _options(std::move(options)),
      _recorder(recorder),
      _clock(std::make_shared<ManualTimeUtils>(_options.startMs)),
      _player(_options.player, _options.startMs),
      _nextSampleMs(_options.startMs) {
    _platform.DataDir = _options.dataDir.string();
    _platform.AssetsDir = _options.assets.string();
    _platform.Lang = "en";
}

// Members are destroyed only after this body, so the player and recorder let go while the session
// still exists.
BalanceSimulation::~BalanceSimulation() { Forget(); }

const PlayerState& BalanceSimulation::State() const { return *_session->Logic().State(); }

void BalanceSimulation::Open() {
    try {
        _session =
            std::make_unique<GameSession>(_platform, _options.assets, _clock, [this](GameSession& session) {
                // Works on the `session` argument, because `_session` is assigned only after
                // make_unique has returned.
                _player.Join(session);
                _recorder.Attach(session.Logic());
                for (const auto& [placeId, place] : session.Logic().Balance().Places) {
                    _generators.push_back(&session.Logic().Generators().GetGenerator(PlaceId(placeId)));
                }
            });
    } catch (...) {
        // A failure part way may leave the player joined or the generator list partly filled, so
        // both are undone before the error goes on.
        Forget();
        throw;
    }
}

void BalanceSimulation::Forget() {
    _player.Leave();
    _recorder.Detach();
    _generators.clear();
}

void BalanceSimulation::Close() {
    _session->Leave();
    // The generator pointers and the links of player and recorder must go before the session they
    // refer to is destroyed.
    Forget();
    _session.reset();
}

void BalanceSimulation::Start() { Open(); }

void BalanceSimulation::Play() {
    const double endMs = _options.startMs + _options.seconds * 1000;
    double nowMs = _options.startMs;
    for (;;) {
        Step(nowMs);
        // Tested after the step, so the end time itself is played too; the std::min calls below
        // make the last step land on it.
        if (nowMs >= endMs) {
            break;
        }
        if (_player.Visiting()) {
            // The game is closed until the next visit, which starts it anew.
            Close();
            nowMs = std::min(endMs, nowMs + SimulatedPlayer::VisitEveryMs);
            _clock->Set(nowMs);
            Open();
            continue;
        }
        nowMs = std::min(endMs, NextStepMs(nowMs));
    }
    _recorder.Finish(nowMs);
}

void BalanceSimulation::Step(double nowMs) {
    // The nearest double below nowMs, so that whatever is due exactly at nowMs is left to the
    // second pass.
    if (_options.clock == Clock::Jumps) {
        // The cycle ends jumped over come first, each with the boosts in force before this step.
        _clock->Set(std::nextafter(nowMs, -std::numeric_limits<double>::infinity()));
        _session->Step();
    }
    _clock->Set(nowMs);
    _session->Step();
    if (_player.TakesTurnAt(nowMs)) {
        _player.TakeTurn(nowMs);
        if (_options.recordTurns) {
            _turns.push_back(nowMs);
        }
    }
    // Follows the player's turn, so the recorder sees the state which that turn left behind.
    _recorder.OnStep(nowMs, _player.HasSomethingToDo(nowMs));
    if (nowMs >= _nextSampleMs || _player.Visiting()) {
        _recorder.Sample(nowMs);
        const double everyMs = _options.sampleEverySec * 1000;
        // Picks the next row on a grid counted from the start: with rows every 60 s, a step at 125
        // s gives (2 + 1) * 60 = 180 s. Rows jumped over are not made up for.
        _nextSampleMs = _options.startMs + (std::floor((nowMs - _options.startMs) / everyMs) + 1) * everyMs;
    }
    const double done = (nowMs - _options.startMs) / (_options.seconds * 1000);
    if (_options.progress && done >= _nextProgress) {
        _options.progress(std::min(1.0, done));
        // A share of 0.256 sets the next threshold to floor(26.6) / 100 = 0.26, so a long jump
        // causes one call, not several.
        _nextProgress = std::floor(done * 100 + 1) / 100;
    }
}

double BalanceSimulation::NextStepMs(double nowMs) {
    if (_options.clock == Clock::Frames) {
        // Whole milliseconds, computed from the start so that no rounding piles up.
        return std::floor(_options.startMs +
                          static_cast<double>(++_frame) * 1000.0 / Initializator::FrameRate);
    }
    double nextMs = std::min(_player.NextTurnMs(nowMs), _nextSampleMs);
    if (const std::optional<double> due = Scheduler::NextDueTime(CatchingUpEnds())) {
        nextMs = std::min(nextMs, *due);
    }
    if (nextMs > nowMs) {
        _stepsWithoutTime = 0;
        return nextMs;
    }
    // Work due now or earlier repeats the step at the same time, which is allowed up to the limit;
    // the 10,001st repeat in a row throws.
    if (++_stepsWithoutTime > MaxStepsWithoutTime) {
        throw std::logic_error("the game's schedule does not move on from " + std::to_string(nowMs));
    }
    return nowMs;
}

// Collects the ends afresh, since they change as cycles pass. The span views the scratch vector
// and is valid until the next call.
std::span<const double> BalanceSimulation::CatchingUpEnds() {
    _catchingUpEnds.clear();
    for (IGenerator* generator : _generators) {
        if (generator->IsActive().Value() && generator->IsAutmated().Value()) {
            _catchingUpEnds.push_back(generator->NextCollectTime().Value());
        }
    }
    return _catchingUpEnds;
}

}  // namespace hb
