// CPU time of a window at rest against bench/clear_present_reference.cpp, a window that only
// clears and presents at the same frame rate, over the same wall time. Run it under xvfb-run; the
// command to measure follows `--` (default: heartbloom --engine-demo), for example
//   xvfb-run -a build/release/bench/idle_cpu_bench -- build/release/heartbloom
// --seconds=S sets the measured wall time (default 10), --warm-up=S the time each program runs
// first, uncounted (default 3; the game rests after 10 s without input, so 12 measures it at
// rest), --reference-fps=N the reference's frame rate (default 60). A program's CPU time is read
// from the kernel's clock of that process, which counts all its threads. Counters: cpu_s (the
// command), reference_cpu_s and their ratio.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr double kStopWaitSec = 5;  // then the program is killed

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/// A program started for a measurement. Going, it asks the program to quit (SIGTERM) and
/// kills it when it has not after kStopWaitSec.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command) : name_(command.front()) {
        std::vector<char*> argv;
        for (const std::string& argument : command) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        if (const int error = posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ);
            error != 0) {
            throw std::runtime_error("cannot start " + name_ + ": " + std::strerror(error));
        }
    }
    ~ChildProcess() {
        if (Exited()) {
            return;
        }
        kill(pid_, SIGTERM);
        for (double waited = 0; waited < kStopWaitSec && !Exited(); waited += 0.01) {
            SleepSeconds(0.01);
        }
        if (!Exited()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// CPU seconds the program has used so far; throws once it has exited.
    double CpuSeconds() {
        clockid_t clock;
        timespec used{};
        if (Exited() || clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
            throw std::runtime_error(name_ + " ended before its measurement did");
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

private:
    bool Exited() {
        if (!exited_ && waitpid(pid_, nullptr, WNOHANG) == pid_) {
            exited_ = true;
        }
        return exited_;
    }

    std::string name_;
    pid_t pid_ = -1;
    bool exited_ = false;
};

struct Timing {
    double seconds = 10;
    double warmUpSeconds = 3;
    int referenceFps = 60;
};

/// CPU seconds `command` uses over the measured wall time once it has warmed up.
double MeasureCpuSeconds(const std::vector<std::string>& command, const Timing& timing) {
    ChildProcess program(command);
    SleepSeconds(timing.warmUpSeconds);
    const double before = program.CpuSeconds();
    SleepSeconds(timing.seconds);
    return program.CpuSeconds() - before;
}

std::string Joined(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& argument : command) {
        line += (line.empty() ? "" : " ") + argument;
    }
    return line;
}

void IdleCpu(benchmark::State& state, const std::vector<std::string>& command, const Timing& timing) {
    double cpu = 0;
    double referenceCpu = 0;
    for (auto _ : state) {
        try {
            referenceCpu =
                MeasureCpuSeconds({CLEAR_PRESENT_REFERENCE, std::to_string(timing.referenceFps)}, timing);
            cpu = MeasureCpuSeconds(command, timing);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["cpu_s"] = cpu;
    state.counters["reference_cpu_s"] = referenceCpu;
    state.counters["ratio"] = referenceCpu > 0 ? cpu / referenceCpu : 0;
    state.SetLabel(Joined(command));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> command{HEARTBLOOM_BINARY, "--engine-demo"};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            command.assign(argv + i + 1, argv + argc);
            argc = i;
            break;
        }
    }
    Timing timing;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
            timing.seconds = std::atof(argv[i] + 10);
        } else if (std::strncmp(argv[i], "--warm-up=", 10) == 0) {
            timing.warmUpSeconds = std::atof(argv[i] + 10);
        } else if (std::strncmp(argv[i], "--reference-fps=", 16) == 0) {
            timing.referenceFps = std::atoi(argv[i] + 16);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (command.empty() || timing.seconds <= 0 || timing.warmUpSeconds < 0 || timing.referenceFps < 1 ||
        timing.referenceFps > 60) {
        std::fprintf(
            stderr,
            "usage: idle_cpu_bench [--seconds=S] [--warm-up=S] [--reference-fps=N] [benchmark flags] "
            "[-- COMMAND...]\n");
        return 1;
    }
    benchmark::RegisterBenchmark("IdleCpu", IdleCpu, command, timing)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
