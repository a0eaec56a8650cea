#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace hb {

/// `heartbloom --engine-demo`: the engine demo scene in an SDL window. With --frames N it runs
/// N frames at a fixed step of 1/60 s and exits; with --screenshot FILE as well, frame N is
/// saved as a PNG file first.
class EngineDemo {
public:
    /// Exit status when the window, the renderer or the screenshot fails.
    static constexpr int FailureExitCode = 1;

    EngineDemo(const CommandLine& options, std::ostream& err) : options_(options), err_(err) {}
    int Run();

private:
    const CommandLine& options_;
    std::ostream& err_;
};

}  // namespace hb
