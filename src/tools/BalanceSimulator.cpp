/*
 * Runs one balance simulation from the command line options and prints the outcome. Run opens the
 * optional CSV files, sets up a scratch folder for the game's data, then starts and plays the
 * simulation while a recorder gathers figures and a tally stands in for the log sink. Unwritable
 * files and a failed start return the usage exit code, a failure during play returns the failure
 * code, and both write to the error stream. Success prints the speed, summary and log counts and
 * returns 0.
 */
#include "tools/BalanceSimulator.h"

#include <ctime>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/log/Logger.h"
#include "tools/BalanceSimulation.h"
#include "tools/PacingRecorder.h"
#include "tools/PacingSummary.h"
#include "tools/ProgressBar.h"
#include "tools/ScratchFolder.h"

namespace hb {
namespace {

/// Counts the game's warnings and errors while it lives and keeps the first of each; infos are
/// dropped.
class LogTally {
public:
    LogTally() {
        _previous = Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info) {
                return;
            }
            const bool warning = level == LogLevel::Warning;
            // The old count is compared, so only the first line of each level finds 0 and is
            // stored; later ones are merely counted.
            if ((warning ? _warnings : _errors)++ == 0) {
                (warning ? _firstWarning : _firstError) = line;
            }
        });
    }
    // The sink captures `this`, so the previous one is put back before the counters are gone.
    ~LogTally() { Logger::SetSink(std::move(_previous)); }
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    void Write(std::ostream& out) const {
        out << "  game log                    " << _warnings << " warnings, " << _errors << " errors";
        if (_warnings > 0) {
            out << "; first warning: " << _firstWarning;
        }
        if (_errors > 0) {
            out << "; first error: " << _firstError;
        }
        out << "\n";
    }

private:
    Logger::Sink _previous;
    int _warnings = 0;
    int _errors = 0;
    std::string _firstWarning;
    std::string _firstError;
};

// Processor time rather than elapsed time.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

BalanceSimulator::BalanceSimulator(const CommandLine& options, std::filesystem::path defaultAssets,
                                   std::ostream& out, std::ostream& err)
    : _options(options), _defaultAssets(std::move(defaultAssets)), _out(out), _err(err) {}

int BalanceSimulator::Run() {
    // Without a day count this is 0, and Play does a single step at the start time.
    const double days = _options.SimulateDays.value_or(0);
    const PlayerKind player = _options.Player.value_or(PlayerKind::Active);
    // Declared ahead of the recorder, which gets pointers to these streams, so that they outlive
    // it.
    std::optional<std::ofstream> progress;
    std::optional<std::ofstream> events;
    if (_options.Out) {
        const std::filesystem::path folder(*_options.Out);
        std::error_code error;
        // This form reports failure through `error` instead of throwing; a folder that could not
        // be made shows up when the files in it fail to open.
        std::filesystem::create_directories(folder, error);
        progress.emplace(folder / "progress.csv");
        events.emplace(folder / "events.csv");
        if (!*progress || !*events) {
            _err << "heartbloom: cannot write the CSV files in " << folder.string() << "\n";
            return CommandLine::UsageExitCode;
        }
    }

    // Declared before the simulation and so destroyed after it, as the running game keeps its
    // files there.
    ScratchFolder scratch;
    BalanceSimulation::Options options;
    options.player = player;
    // Half a day gives 0.5 * 86400 = 43200 s.
    options.seconds = days * 86400;
    options.assets = _options.AssetsDir ? std::filesystem::path(*_options.AssetsDir) : _defaultAssets;
    options.dataDir = scratch.Path();
    ProgressBar bar(_err, days);
    // Shorter runs leave the callback empty, and the simulation then skips its progress step.
    if (days >= 1) {
        options.progress = [&bar](double done) { bar.Show(done); };
    }
    PacingRecorder recorder(progress ? &*progress : nullptr, events ? &*events : nullptr, options.startMs);
    // Lives from before the simulation is built until after it is destroyed, so messages from
    // start-up and closing are tallied too.
    LogTally log;
    BalanceSimulation simulation(options, recorder);
    try {
        simulation.Start();
    } catch (const std::exception& error) {
        _err << "heartbloom: cannot start: " << error.what() << "\n";
        return CommandLine::UsageExitCode;
    }
    // Taken after Start, so the speed figure leaves out the start-up.
    const double cpuStart = CpuSeconds();
    try {
        simulation.Play();
    } catch (const std::exception& error) {
        bar.End();
        _err << "heartbloom: the simulation stopped: " << error.what() << "\n";
        return FailureExitCode;
    }
    const double cpuSec = CpuSeconds() - cpuStart;
    bar.End();

    const double gameSec = recorder.Report().playedSec;
    // A very short run can measure 0 CPU seconds, and the rate is then printed as 0 to avoid a
    // division by zero. Otherwise 86400 game seconds in 2 CPU seconds give 43200.
    _out << "heartbloom: simulated " << days << " days with the " << PlayerKindName(player)
         << " player: " << static_cast<long long>(gameSec) << " game seconds in " << cpuSec
         << " CPU seconds (" << static_cast<long long>(cpuSec > 0 ? gameSec / cpuSec : 0)
         << " game seconds per CPU second)\n";
    PacingSummary(recorder.Report(), player).Write(_out);
    log.Write(_out);
    return 0;
}

}  // namespace hb
