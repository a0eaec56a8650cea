/*
 * Parses the command line and hands over to one mode of the program, whose result becomes the exit
 * status. The modes are tested in a fixed order and the first match wins: --help together with
 * --headless only prints the usage text. With no mode chosen, control falls through to
 * RunWindowed.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/EngineDemo.h"
#include "app/HeadlessGame.h"
#include "app/SaveTransfer.h"
#include "tools/BalanceSimulator.h"

namespace {

// The window comes with the screens; until then only the headless game runs.
int RunWindowed() {
    std::cout << "heartbloom: the windowed game is not built yet; run it with --headless (see --help)\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    hb::CommandLine options;
    try {
        options = hb::CommandLine::Parse(argc, argv);
    } catch (const hb::CommandLineError& error) {
        // Parse errors go to stderr with the usage exit code, before any mode has started.
        std::cerr << "heartbloom: " << error.what() << "\n";
        return hb::CommandLine::UsageExitCode;
    }
    if (options.Help) {
        std::cout << hb::CommandLine::Usage();
        return 0;
    }
    if (options.Version) {
        std::cout << hb::CommandLine::VersionLine() << "\n";
        return 0;
    }
    // Export and import share one runner, which gets the full options to tell them apart.
    if (options.Export || options.Import) {
        return hb::SaveTransfer(options, HEARTBLOOM_ASSETS_DIR, std::cout, std::cerr).Run();
    }
    if (options.EngineDemo) {
        return hb::EngineDemo(options, HEARTBLOOM_ASSETS_DIR, std::cerr).Run();
    }
    if (options.SimulateDays) {
        return hb::BalanceSimulator(options, HEARTBLOOM_ASSETS_DIR, std::cout, std::cerr).Run();
    }
    if (options.Headless) {
        return hb::HeadlessGame(options, HEARTBLOOM_ASSETS_DIR, std::cout, std::cerr).Run();
    }
    return RunWindowed();
}
