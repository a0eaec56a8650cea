#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataReader.h"
#include "core/data/PlayerState.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/PointerInputModule.h"
#include "engine/headless/HeadlessEngine.h"
#include "initialization/ServiceHolder.h"
#include "localization/Localization.h"
#include "platform/LocalizationTables.h"
#include "scene/GameInstaller.h"
#include "scene/GameSceneContext.h"
#include "scene/Initializator.h"
#include "scene/SchedulerTicker.h"
#include "scene/ShippedPlatform.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InputReceiver.h"
#include "ui/BaseSceneScreen.h"
#include "ui/BuildConfirmModel.h"
#include "ui/GuiScene.h"
#include "ui/MainScreenModel.h"
#include "ui/SimpleGuiManager.h"
#include "utils/Scheduler.h"
#include "views/elements/GenieView.h"

namespace hb::testing {

/// The main screen as far as these tests need it: a full screen over MainScreenModel that starts
/// its genie view, when it has one, from its own Init, as the real main screen does.
class MainScreenStandIn : public BaseSceneScreen {
public:
    std::type_index ViewModelType() const override { return typeid(MainScreenModel); }
    void Init(IViewModelProvider& viewModelProvider) override {
        model = viewModelProvider.Get<MainScreenModel>();
        if (genie != nullptr) {
            genie->Init(model->GenieEndTime(), model->Time(), [this] { model->ShowGenie(); });
        }
    }

    GenieView* genie = nullptr;
    MainScreenModel* model = nullptr;
};

/// The game scene on the headless backend, set up as the game sets it up: the layers, the
/// event system, the screen manager with a recording flowers effect, the start-up objects and a
/// main screen stand-in, on the shipped assets and a memory store, in English. Tests build their
/// screens into `context`, then Start runs the real start-up chain. The logic clock and the
/// engine clock advance together; the local ad network's events arrive in each frame.
class GameSceneFixture : public ::testing::Test, protected ShippedPlatform {
protected:
    static constexpr double FrameSec = 1.0 / 30;

    GameSceneFixture() {
        Localization::SetTables(
            LocalizationTables::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / "localization", "en"));
        engine::Random::InitState(11);

        canvas.Layout().Stretch();
        events.AddRaycaster(canvas.AddComponent<engine::GraphicRaycaster>());
        headless->engine.SetEventProcessor([this] { events.Update(headless->engine); });
        for (engine::SceneObject* layer : {&screens, &dialogs, &overlay}) {
            layer->Layout().Stretch();
        }
        gui.SetFlowersEffect(&game.AddComponent<RecordingFlowers>(log));
        game.AddComponent<SchedulerTicker>();
        initializator.SetGameInstaller(installer);
        initializator.SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(gameClock));
        installer.SetInitializator(initializator);
        mainScreen.Object().Layout().Stretch();
        mainScreen.Object().SetActive(false);
        gui.AddScreen(mainScreen);
    }
    ~GameSceneFixture() override {
        headless->engine.SetEventProcessor(nullptr);
        headless.reset();  // the models before the services they hold
        ServiceHolder::Reset();
        Scheduler::Reset();
        DataReader::Reset();
        Localization::Reset();
        InputReceiver::Reciever().clear();  // the tutorial's first step blocks input
    }

    /// Stores a save of a player past the tutorial who has built `places` and holds these
    /// balances; Start loads it.
    void SavePlayer(std::initializer_list<const char*> places, double hearts, double diamonds) {
        PlayerState state;
        state.TutorialComplete = true;
        for (const char* place : places) {
            state.Generators[place].IsActive = true;
            state.Generators[place].LastCollectTime = clock->Now();
        }
        (*state.Currency.Currencies)["Soft"] = hearts;
        (*state.Currency.Currencies)["Hard"] = diamonds;
        store->Set(DataReader::STATE_KEY, DataReader::GetData(state));
    }
    /// The start-up chain, then the first frame.
    void Start() {
        installer.InstallBindings();
        Frame();
    }
    void Frame(double dtSec = FrameSec) {
        clock->Advance(dtSec * 1000);
        adNetwork->DeliverEvents();
        headless->Step(dtSec);
    }
    void Frames(double seconds) {
        for (double passed = 0; passed < seconds; passed += FrameSec) {
            Frame();
        }
    }
    /// A tap at the middle of a UI object, as the player's finger gives it.
    void Tap(const engine::SceneObject& object) {
        const Vec3 centre = object.Position();
        TapAt({centre.x, centre.y});
    }
    /// A tap at a point of the canvas.
    void TapAt(Vec2 canvasPoint) {
        const Vec2 px = headless->engine.Canvas().CanvasToWindow(canvasPoint);
        headless->platform.TouchDown(0, px);
        Frame();
        headless->platform.TouchUp(0, px);
        Frame();
    }
    engine::SceneObject& Find(const char* name) const {
        for (std::size_t i = 0; i < headless->engine.GetScene().RootCount(); ++i) {
            if (engine::SceneObject* found = headless->engine.GetScene().Root(i).FindDescendant(name)) {
                return *found;
            }
        }
        throw std::out_of_range(std::string("no object ") + name);
    }

    LogicService& Logic() const { return *ServiceHolder::Logic(); }
    double Balance(const char* currency) const {
        return Logic().CurrencyModule().Currencies().at(currency).Value();
    }
    /// Whether the last frame showed `text`, whole, inside the window.
    bool Shows(std::string_view text) const { return headless->renderer.ShowsText(text); }
    /// Builds place1 to place`count` of the shipped balance, with the soft currency to pay them.
    void BuildPlaces(int count) {
        Logic().CurrencyModule().Receive("Soft", 1e12);
        for (int i = 1; i <= count; ++i) {
            const std::string place = "place" + std::to_string(i);
            Logic().BuildGenerator(PlaceId(place), GeneratorId(place));
            gui.Get<BuildConfirmModel>()->BuildResult(true);
        }
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    StillGameClock gameClock;
    std::vector<std::string> log;  // the flowers effect's covers and uncovers

    std::unique_ptr<engine::HeadlessEngine> headless = std::make_unique<engine::HeadlessEngine>();
    engine::EventSystem events;
    engine::PointerInputModule input{events};
    engine::Scene& scene = headless->engine.GetScene();
    engine::SceneObject& canvas = scene.CreateUiObject("Canvas");
    engine::SceneObject& world = scene.CreateObject("World");
    engine::SceneObject& screens = scene.CreateUiObject("Screens", &canvas);
    engine::SceneObject& dialogs = scene.CreateUiObject("Dialogs", &canvas);
    engine::SceneObject& overlay = scene.CreateUiObject("Overlay", &canvas);
    engine::SceneObject& game = scene.CreateObject("Game");
    SimpleGuiManager& gui = game.AddComponent<SimpleGuiManager>();
    Initializator& initializator = game.AddComponent<Initializator>();
    GameInstaller& installer = game.AddComponent<GameInstaller>();
    GameSceneContext context{headless->engine, gui, installer, world, screens, dialogs, overlay, {}};
    MainScreenStandIn& mainScreen = scene.CreateUiObject("Main", &screens).AddComponent<MainScreenStandIn>();
};

}  // namespace hb::testing
