#include <iostream>

#include "app/CommandLine.h"
#include "app/EngineDemo.h"
#include "app/HeadlessGame.h"
#include "app/SaveTransfer.h"
#include "app/WindowedGame.h"
#include "tools/BalanceSimulator.h"

int main(int argc, char** argv) {
    hb::CommandLine options;
    try {
        options = hb::CommandLine::Parse(argc, argv);
    } catch (const hb::CommandLineError& error) {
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
    return hb::WindowedGame(options, HEARTBLOOM_ASSETS_DIR, std::cerr).Run();
}
