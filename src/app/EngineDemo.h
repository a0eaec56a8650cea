#pragma once

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

namespace hb {

/// `heartbloom --engine-demo`: the engine demo gallery in an SDL window, its SVG art read from
/// `art/` under the assets folder, drawn with vsync and at most at the engine's target frame rate.
/// With --frames N it runs N frames at a fixed step of 1/60 s, never waiting, and exits; with
/// --screenshot FILE as well, frame N is saved as a PNG file first. --page picks the first page,
/// --window the window's size.
class EngineDemo {
public:
    /// Exit status when the window, the renderer or the screenshot fails.
    static constexpr int FailureExitCode = 1;

    EngineDemo(const CommandLine& options, std::string defaultAssets, std::ostream& err)
        : options_(options), defaultAssets_(std::move(defaultAssets)), err_(err) {}
    int Run();

private:
    const CommandLine& options_;
    std::string defaultAssets_;
    std::ostream& err_;
};

}  // namespace hb
