#include "tools/GameSession.h"

#include <stdexcept>
#include <utility>

#include "app/GamePlatform.h"
#include "app/TimeGameClock.h"
#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"
#include "platform/LocalAdNetwork.h"
#include "scene/SchedulerTicker.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "statistic/AllStats.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

/// A start-up step that runs a call and completes.
class CallTask : public IInitTask {
public:
    explicit CallTask(std::function<void()> call) : _call(std::move(call)) {}
    void Start() override {
        _call();
        Complete();
    }

private:
    std::function<void()> _call;
};

}  // namespace

GameSession::GameSession(const CommandLine& options, const std::filesystem::path& defaultAssets,
                         std::shared_ptr<ManualTimeUtils> clock, StartHook beforeTutorial) {
    try {
        _adNetwork = GamePlatform::Install(options, defaultAssets);
        _gameClock = std::make_unique<TimeGameClock>(*clock);
        ServiceHolder::Time() = clock;
        ServiceHolder::TempSpeedupModule() = std::make_shared<TempSpeedupModule>(*_gameClock);
        Scheduler::Init(*clock);
        std::vector<std::unique_ptr<IInitTask>> tasks = Initializator::CreateTasks();
        tasks.push_back(
            std::make_unique<CallTask>([this, hook = std::move(beforeTutorial)] { hook(*this); }));
        _initializator.InitializeNow(std::move(tasks));
        if (!_initializator.Initialized() || !ServiceHolder::Logic() || !ServiceHolder::Tutorial()) {
            throw std::runtime_error("the start-up chain did not complete");
        }
    } catch (...) {
        DropServices();  // no destructor runs for a session that did not start
        throw;
    }
}

GameSession::~GameSession() { DropServices(); }

void GameSession::DropServices() {
    // The services hold scheduled actions and the clocks: they go first.
    ServiceHolder::Reset();
    Scheduler::Reset();
    DataReader::Reset();
    AllStats::Reset();
    InterfaceMarkersHolder::ResetInstance();
}

LogicService& GameSession::Logic() const { return *ServiceHolder::Logic(); }

TutorialExecutor& GameSession::Tutorial() const { return *ServiceHolder::Tutorial(); }

void GameSession::Step() {
    _adNetwork->DeliverEvents();
    SchedulerTicker::Tick();
}

void GameSession::Leave() { _initializator.OnApplicationPause(true); }

}  // namespace hb
