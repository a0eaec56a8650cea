/*
 * Wires the screen models to the services already in the holder and opens the main screen. Start
 * first finds the manager and checks for the logic, the ads, the tutorial and the shop data, so a
 * missing one throws before any model is added. It then registers the models, lets the screens
 * bind, and reports completion last. The models share the same manager and logic modules, and open
 * each other's screens by model type through that manager.
 */
#include "ui/InitGuiModelsTask.h"

#include <memory>
#include <stdexcept>

#include "initialization/ServiceHolder.h"
#include "services/logic/LogicService.h"
#include "services/tutorial/TutorialExecutor.h"
#include "ui/BuildConfirmModel.h"
#include "ui/DuplicateIncomeModel.h"
#include "ui/GenieDialogModel.h"
#include "ui/MainScreenModel.h"
#include "ui/PrestigeInfoModel.h"
#include "ui/RebornResultsModel.h"
#include "ui/RebornScreenModel.h"
#include "ui/SettingsScreenModel.h"
#include "ui/ShopScreenModel.h"
#include "ui/SimpleGuiManager.h"
#include "ui/TutorialModel.h"

namespace hb {
namespace {

// Roots are searched in index order and the first match wins. Finding none throws instead of
// returning null, so Start can hold a plain reference.
SimpleGuiManager& FindGuiManager(const engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (auto* manager = scene.Root(i).GetComponentInChildren<SimpleGuiManager>(true)) {
            return *manager;
        }
    }
    throw std::logic_error("InitGuiModelsTask needs a SimpleGuiManager in the scene");
}

}  // namespace

void InitGuiModelsTask::Start() {
    SimpleGuiManager& gui = FindGuiManager(_scene);
    const std::shared_ptr<LogicService>& logicService = ServiceHolder::Logic();
    if (!logicService || !ServiceHolder::Ads() || !ServiceHolder::Tutorial() || !ServiceHolder::ShopData()) {
        throw std::logic_error(
            "InitGuiModelsTask needs the logic, the ad service, the tutorial and the shop data: build them "
            "first");
    }
    // The models take references, not a share in ownership, so the service must outlive them. The
    // `state` lambda below captures the service object itself, which keeps it usable after Start
    // has returned.
    LogicService& logic = *logicService;
    IAdsService& ads = *ServiceHolder::Ads();
    ITimeUtils& time = *ServiceHolder::Time();
    TutorialExecutor& tutorial = *ServiceHolder::Tutorial();
    const BalanceData& balance = logic.Balance();
    // The live state: a prestige reset replaces the state object of start-up.
    const PlayerStateSource state = [&logic]() -> PlayerState& { return *logic.State(); };

    gui.AddModel(std::make_unique<SettingsScreenModel>(gui));
    gui.AddModel(std::make_unique<ShopScreenModel>(logic.ShopModule(), logic.CurrencyModule(), ads, gui));
    gui.AddModel(std::make_unique<MainScreenModel>(logic.Generators(), logic.CurrencyModule(),
                                                   logic.BoostsModule(), logic.Requirements(), balance.Common,
                                                   ads, time, gui, state, tutorial, logic.RewardsModule()));
    gui.AddModel(std::make_unique<BuildConfirmModel>(logic.Generators(), gui));
    gui.AddModel(std::make_unique<RebornScreenModel>(logic, gui));
    gui.AddModel(std::make_unique<PrestigeInfoModel>(balance.Common, logic.CurrencyModule(),
                                                     logic.BoostsModule(), gui));
    gui.AddModel(std::make_unique<GenieDialogModel>(logic.ShopModule(), logic.BoostsModule(), gui,
                                                    *ServiceHolder::ShopData(), balance, ads));
    gui.AddModel(std::make_unique<RebornResultsModel>(logic, gui));
    gui.AddModel(std::make_unique<DuplicateIncomeModel>(logic.Generators(), ads, gui, state, time));
    gui.AddModel(std::make_unique<TutorialModel>(tutorial, gui));

    // Must follow the last AddModel, because the screens look up their models here. Show comes
    // after it so that the main screen opens already bound.
    gui.Init();
    gui.HideFlowers();
    gui.Show<MainScreenModel>(false);
    Complete();
}

}  // namespace hb
