/*
 * Runs the shared start in a fixed order and turns its outcome into an exit status. An exception
 * gives the usage status, while a chain that stops without throwing is noticed afterwards and
 * gives the failure status.
 */
#include "app/GameStartup.h"

#include <exception>
#include <ostream>
#include <utility>

#include "app/GameLog.h"
#include "app/GamePlatform.h"
#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"
#include "platform/DataDirectory.h"
#include "platform/LocalAdNetwork.h"
#include "scene/GameInstaller.h"
#include "scene/Initializator.h"
#include "utils/Scheduler.h"

namespace hb {

GameStartup::GameStartup(const CommandLine& options, std::filesystem::path defaultAssets, std::ostream& err)
    : _options(options), _defaultAssets(std::move(defaultAssets)), _err(err) {}

// The body runs before the members are destroyed, so the log is still open while the services go.
GameStartup::~GameStartup() {
    ServiceHolder::Reset();
    Scheduler::Reset();
    DataReader::Reset();
}

int GameStartup::Start(const std::function<Scene()>& prepare) {
    // Kept outside the try block for the check after it; the object belongs to the runner and must
    // live through Start.
    const Initializator* initializator = nullptr;
    try {
        const std::filesystem::path dataDir = DataDirectory::Resolve(_options.DataDir);
        // The log comes first so that the later steps can already write to it.
        _log = std::make_unique<GameLog>(dataDir, _options.Verbose, _err);
        _adNetwork = GamePlatform::Install(_options, dataDir, _defaultAssets);
        const Scene scene = prepare();
        initializator = &scene.initializator;
        scene.installer.InstallBindings();
    } catch (const std::exception& error) {
        _err << "heartbloom: cannot start: " << error.what() << "\n";
        return CommandLine::UsageExitCode;
    }
    if (!initializator->Initialized() || !ServiceHolder::Logic()) {
        _err << "heartbloom: cannot start: the start-up chain did not complete\n";
        return FailureExitCode;
    }
    return 0;
}

void GameStartup::SetClock(const std::shared_ptr<ITimeUtils>& clock) {
    ServiceHolder::Time() = clock;
    Scheduler::Init(*clock);
}

}  // namespace hb
