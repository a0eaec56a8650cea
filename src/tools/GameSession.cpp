/*
 * Runs one headless game on top of process-wide services. The constructor installs the platform,
 * hands the one clock to the time service, the scheduler and the game clock, builds the scene, and
 * runs the start-up tasks with the caller's hook added at the end. After that the caller moves the
 * clock and calls Step for a frame of work. The destructor and a failed start tear down in the
 * same order: the engine first, then the services.
 */
#include "tools/GameSession.h"

#include <stdexcept>
#include <utility>

#include "app/GamePlatform.h"
#include "app/TimeGameClock.h"
#include "core/data/DataReader.h"
#include "initialization/ServiceHolder.h"
#include "platform/DataDirectory.h"
#include "platform/LocalAdNetwork.h"
#include "scene/Initializator.h"
#include "scene/SchedulerTicker.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "statistic/AllStats.h"
#include "ui/BuildConfirmModel.h"
#include "ui/SimpleGuiManager.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

/// A start-up step that runs a call and completes.
class CallTask : public IInitTask {
public:
    explicit CallTask(std::function<void()> call) : _call(std::move(call)) {}
    void Start() override {
        // Completion follows the call, so a call that throws leaves the step incomplete.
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
        _adNetwork = GamePlatform::Install(options, DataDirectory::Resolve(options.DataDir), defaultAssets);
        _gameClock = std::make_unique<TimeGameClock>(*clock);
        ServiceHolder::Time() = clock;
        Scheduler::Init(*clock);
        _engine = std::make_unique<engine::HeadlessEngine>();
        engine::SceneObject& game = _engine->engine.GetScene().CreateObject("Game");
        _gui = &game.AddComponent<SimpleGuiManager>();
        _initializator = &game.AddComponent<Initializator>();
        _initializator->SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(*_gameClock));
        std::vector<std::unique_ptr<IInitTask>> tasks = Initializator::CreateTasks(game.GetScene());
        // The hook runs while the constructor is still busy: it must use the session it is given,
        // as the caller has none yet.
        tasks.push_back(
            std::make_unique<CallTask>([this, hook = std::move(beforeTutorial)] { hook(*this); }));
        _initializator->InitializeNow(std::move(tasks));
        // A chain that stops without throwing becomes an exception here, so Logic() and Tutorial()
        // can dereference the services without a check.
        if (!_initializator->Initialized() || !ServiceHolder::Logic() || !ServiceHolder::Tutorial()) {
            throw std::runtime_error("the start-up chain did not complete");
        }
    } catch (...) {
        _engine.reset();
        DropServices();  // no destructor runs for a session that did not start
        throw;
    }
}

GameSession::~GameSession() {
    _engine.reset();  // the screen models hold the services
    DropServices();
}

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
    // Ad events go first, so scheduled actions of the same frame already see their effects.
    _adNetwork->DeliverEvents();
    SchedulerTicker::Tick();
}

// This only pauses the app; the services stay up until the destructor drops them.
void GameSession::Leave() { _initializator->OnApplicationPause(true); }

BuildConfirmModel* GameSession::BuildConfirm() const { return _gui->Get<BuildConfirmModel>(); }

}  // namespace hb
