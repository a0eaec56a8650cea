/*
 * Runs the start-up chain in one synchronous call and afterwards turns application events into
 * saves and catch-ups. Services are shared through ServiceHolder, which the methods here read
 * again at each use, testing for null where a service may be absent. The chain's completion
 * handler starts the tutorial and the scheduler and sets a flag; only then does InitializeNow drop
 * the runner and bind the services into the installer's container. Losing focus, pausing and
 * quitting all lead to SaveAll, which leaves the state alone until the logic exists.
 */
#include "scene/Initializator.h"

#include <string>
#include <utility>

#include "core/log/GuardedCall.h"
#include "core/log/Logger.h"
#include "engine/core/Engine.h"
#include "initialization/InitLogicTask.h"
#include "initialization/LoadBalanceTask.h"
#include "initialization/LoadShopDataTask.h"
#include "initialization/LoadStateTask.h"
#include "initialization/ServiceHolder.h"
#include "scene/GameInstaller.h"
#include "services/ads/InitAds.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/notifications/InitNotificationsTask.h"
#include "services/notifications/NotificationService.h"
#include "services/tutorial/InitTutorialTask.h"
#include "services/tutorial/TutorialExecutor.h"
#include "statistic/InitAttributionSdk.h"
#include "statistic/InitSocialSdk.h"
#include "ui/InitGuiModelsTask.h"
#include "utils/Scheduler.h"

namespace hb {

std::vector<std::unique_ptr<IInitTask>> Initializator::CreateTasks(engine::Scene& scene) {
    // Each task relies on the ones before it: the state needs the balance, advertising the
    // state, the logic everything loaded so far, notifications and the tutorial the logic, the
    // screen models all of them.
    std::vector<std::unique_ptr<IInitTask>> tasks;
    tasks.push_back(std::make_unique<LoadBalanceTask>());
    tasks.push_back(std::make_unique<LoadStateTask>());
    tasks.push_back(std::make_unique<LoadShopDataTask>());
    tasks.push_back(std::make_unique<InitSocialSdk>());
    tasks.push_back(std::make_unique<InitAds>());
    tasks.push_back(std::make_unique<InitAttributionSdk>());
    tasks.push_back(std::make_unique<InitLogicTask>());
    tasks.push_back(std::make_unique<InitNotificationsTask>());
    tasks.push_back(std::make_unique<InitTutorialTask>());
    tasks.push_back(std::make_unique<InitGuiModelsTask>(scene));
    return tasks;
}

void Initializator::SetGameInstaller(GameInstaller& gameInstaller) { m_gameInstaller = gameInstaller; }

void Initializator::InitializeNow() { InitializeNow(CreateTasks(Object().GetScene())); }

void Initializator::InitializeNow(std::vector<std::unique_ptr<IInitTask>> tasks) {
    // The module goes into the holder before any task starts, so the tasks can already find it
    // there.
    FillServiceHolder();
    GetEngine().SetTargetFrameRate(FrameRate);
    GetEngine().SetRestFrameRate(RestFrameRate, RestAfterSec);
    Object().KeepAcrossLoads();
    _init = std::make_unique<InitTaskRuner>();
    for (std::unique_ptr<IInitTask>& task : tasks) {
        _init->AddTask(std::move(task));
    }
    // Subscribed before the start because the chain can finish inside StartInit; a handler added
    // afterwards would miss it.
    _init->Initialized.Add([this] { OnInitialized(); });
    _init->StartInit();
    // Still false if the chain has not completed, and then the runner is kept and nothing is
    // bound.
    if (_initialized) {
        _init.reset();  // not inside the handler: the runner is still on the stack there
        BindAll();
    }
}

void Initializator::FillServiceHolder() {
    if (m_tempSpeedupModule) {
        ServiceHolder::TempSpeedupModule() = m_tempSpeedupModule;
    }
}

void Initializator::BindAll() {
    GameInstaller* installer = m_gameInstaller.Get();
    const std::shared_ptr<LogicService>& logic = ServiceHolder::Logic();
    const std::shared_ptr<IAdsService>& ads = ServiceHolder::Ads();
    // Without an installer, logic or ads nothing at all is bound; the tutorial and the speed-up
    // module further down are optional one by one.
    if (installer == nullptr || !logic || !ads) {
        return;
    }
    installer->BindExternal<SettingsData>(*logic->State()->Settings);
    installer->BindExternal<IAdsService>(*ads);
    installer->BindExternal<ICurrencyModule>(logic->CurrencyModule());
    installer->BindExternal<IBoostsModule>(logic->BoostsModule());
    installer->BindExternal<LogicService>(*logic);
    installer->BindExternal<ITimeUtils>(*ServiceHolder::Time());
    if (const std::shared_ptr<TutorialExecutor>& tutorial = ServiceHolder::Tutorial()) {
        installer->BindExternal<TutorialExecutor>(*tutorial);
    }
    if (const std::shared_ptr<TempSpeedupModule>& speedup = ServiceHolder::TempSpeedupModule()) {
        engine::DiContainer& container = installer->Container();
        installer->BindExternal<TempSpeedupModule>(*speedup);
        // Resolves services bound just above, so these lines must follow those bindings; Start
        // comes after Inject, once the module has its collaborators.
        speedup->Inject(container.Resolve<IAdsService>(), container.Resolve<ICurrencyModule>(),
                        container.Resolve<IBoostsModule>());
        speedup->Start();
    }
}

void Initializator::SaveAll() {
    if (const std::shared_ptr<LogicService>& logic = ServiceHolder::Logic()) {
        // Whichever screen is open, the next start measures the time away from this moment.
        logic->State()->LastIngameTime = ServiceHolder::Time()->Now();
        // The time stamp has to be in the state before this call, or the save would carry the
        // previous one.
        logic->Save();
    }
    Logger::Info("[Pushes] schedule pushes");
}

void Initializator::OnApplicationFocus(bool hasFocus) {
    const std::shared_ptr<LogicService>& logic = ServiceHolder::Logic();
    if (!logic) {
        return;
    }
    if (!hasFocus) {
        SaveAll();
        return;
    }
    logic->Generators().SimulateToNow();
    if (const std::shared_ptr<NotificationService>& notifications = ServiceHolder::Notifications()) {
        notifications->CancelAll();
    }
}

void Initializator::OnApplicationPause(bool paused) {
    // Does not look at whether a loss of focus has just saved: if both events arrive, the state is
    // saved twice, the second time with its own time stamp.
    if (paused) {
        SaveAll();
    }
}

void Initializator::OnApplicationQuit() { SaveAll(); }

void Initializator::OnInitialized() {
    if (const std::shared_ptr<TutorialExecutor>& tutorial = ServiceHolder::Tutorial()) {
        // A stored step the script lacks ends only the tutorial; the game still starts.
        GuardedCall("[Tutorial] Starting the tutorial", [&tutorial] { tutorial->StartTutorial(); });
    }
    // Started only now, so that the offline catch-up's actions queued during the chain run in
    // the first frame.
    Scheduler::Start();
    // InitializeNow tests this after StartInit returns; set last, it also tells callers of
    // Initialized that the scheduler has started.
    _initialized = true;
}

}  // namespace hb
