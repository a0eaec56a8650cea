#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/CurrencyType.h"
#include "core/data/DataReader.h"
#include "engine/core/SceneObject.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "initialization/ServiceHolder.h"
#include "input/CustomInputModule.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/TextResources.h"
#include "scene/GameInstaller.h"
#include "scene/GameSceneContext.h"
#include "scene/Initializator.h"
#include "scene/PlacesBuilder.h"
#include "scene/SchedulerTicker.h"
#include "services/logic/IGameClock.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InputReceiver.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "ui/BuildConfirmModel.h"
#include "ui/MainScreenModel.h"
#include "ui/SimpleGuiManager.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"
#include "views/elements/InterfaceMarker.h"
#include "views/scene/GeneratorView.h"
#include "views/scene/ICollectEffectPlayer.h"
#include "views/scene/IMainScreenHooks.h"
#include "views/scene/IPlaceUpgradedEffect.h"

namespace hb::testing {

/// The engine's game clock: seconds of the frame loop's scaled time.
class EngineGameClock : public IGameClock {
public:
    explicit EngineGameClock(const engine::Engine& engine) : _engine(engine) {}
    float Time() const override { return static_cast<float>(_engine.Time().time); }

private:
    const engine::Engine& _engine;
};

/// What the main screen does for the places, and its upgrade button ("openUpgrade"): keeps
/// each place's way to open its panel, toggles upgrade mode through the model, and shows the
/// tap accelerator while the model's entry points allow it.
class MainScreenStandIn : public engine::Component, public IMainScreenHooks {
public:
    void RegisterHowCallUpdate(std::function<void()> callUpdate, const std::string& placeId) override {
        calls[placeId] = std::move(callUpdate);
    }
    void OpenUpgrade(const std::string& placeId) override {
        lastChoosed = placeId;
        calls.at(placeId)();
    }
    void UpgradeClosed() override {
        upgradeState = false;
        Model().SetUpdrageState(false);
    }
    void SetSpeedupEntry(engine::SceneObject& entry) override {
        speedupEntry = entry;
        ShowEntries();
        Model().EntryPointsChanged.Add([this] { ShowEntries(); });
    }
    void UpgradeClicked() {
        upgradeState = !upgradeState;
        Model().SetUpdrageState(upgradeState);
        if (upgradeState) {
            calls.at(Model().UpgradeGeneratorId(lastChoosed))();
        }
    }

    SimpleGuiManager* gui = nullptr;
    std::map<std::string, std::function<void()>> calls;
    std::string lastChoosed = MainScreenModel::DefaultGeneratorId;
    bool upgradeState = false;
    engine::ObjectRef speedupEntry;

private:
    MainScreenModel& Model() { return *gui->Get<MainScreenModel>(); }
    void ShowEntries() {
        if (engine::SceneObject* entry = speedupEntry.Get()) {
            entry->SetActive(Model().VisibleEntryPoints().speedup);
        }
    }
};

/// The effects the places call, writing what they were asked to play.
class RecordingEffects : public engine::Component, public ICollectEffectPlayer, public IPlaceUpgradedEffect {
public:
    void PlayForValue(const engine::SceneObject& start, double value) override {
        flights.push_back({start.Position(), value});
    }
    void Play(Vec3 position) override { upgrades.push_back(position); }

    struct Flight {
        Vec3 from;
        double value;
    };
    std::vector<Flight> flights;
    std::vector<Vec3> upgrades;
};

/// The game scene as the game builds it, with the garden and a stand-in for the main screen,
/// over the shipped assets on a memory store: the start-up objects, the four layers with their
/// raycasters, the game's input module and the scheduler's ticker. `Install` runs the real
/// start-up chain and injects the scene. Pass the store of an earlier scene to restart on its
/// save.
class GardenScene {
public:
    explicit GardenScene(
        std::shared_ptr<MemoryPreferencesStore> store = std::make_shared<MemoryPreferencesStore>(),
        double nowMs = 1'700'000'000'000)
        : store(std::move(store)), clock(std::make_shared<ManualTimeUtils>(nowMs)) {
        ResetStatics();
        ServiceHolder::Time() = clock;
        ServiceHolder::Preferences() = this->store;
        ServiceHolder::Resources() = std::make_shared<TextResources>(HEARTBLOOM_ASSETS_DIR);
        ServiceHolder::DataDir() = dir.Path();
        ServiceHolder::BuildSettings() = std::make_shared<BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
        ServiceHolder::AdNetwork() = adNetwork;
        BuildScene();
    }
    ~GardenScene() {
        headless->engine.SetEventProcessor(nullptr);
        headless.reset();  // the scene before the services it holds
        ResetStatics();
    }
    GardenScene(const GardenScene&) = delete;
    GardenScene& operator=(const GardenScene&) = delete;

    /// The start-up chain, the injection, and the first frames (every component starts).
    void Install() {
        installer->InstallBindings();
        Frames(3);
    }
    void Frames(int count) { headless->Run(count, FrameSec); }
    /// Moves the logic clock and runs a frame: the scheduler's due actions happen.
    void AdvanceMs(double ms) {
        clock->Advance(ms);
        Frames(1);
    }

    /// A store whose save has finished the tutorial, so that input reaches everything.
    static std::shared_ptr<MemoryPreferencesStore> StoreWithTutorialDone() {
        auto store = std::make_shared<MemoryPreferencesStore>();
        GardenScene scene(store);
        scene.Install();
        scene.Logic().State()->TutorialComplete = true;
        scene.Logic().Save();
        return store;
    }

    LogicService& Logic() const { return *ServiceHolder::Logic(); }
    Observable<double>& Soft() const { return Logic().CurrencyModule().Currencies().at(CurrencyType::Soft); }
    static std::string PlaceName(int index) { return "place" + std::to_string(index + 1); }
    IGenerator& Generator(int index) const {
        return Logic().Generators().GetGenerator(PlaceId(PlaceName(index)));
    }
    engine::SceneObject& Place(int index) const { return *garden->FindChild(PlaceName(index)); }
    /// Whether the part at `path` below place `index`'s board is on show.
    bool Shows(int index, const std::string& path) const {
        const engine::SceneObject* part = Place(index).FindChild("Board/" + path);
        return part != nullptr && part->ActiveInHierarchy();
    }
    /// Builds place `index` as the confirmation's accept does, after paying in its price.
    IGenerator& Build(int index) {
        const PlaceId place(PlaceName(index));
        Logic().CurrencyModule().Receive(CurrencyType::Soft, Logic().PlacePrize(place));
        Logic().BuildGenerator(place, GeneratorId(GeneratorView::GeneratorKind));
        gui->Get<BuildConfirmModel>()->BuildResult(true);
        Frames(1);
        return Generator(index);
    }
    /// The window point at the middle of the marker registered under `id`.
    Vec2 MarkerPoint(const std::string& id) const {
        const Rect viewport = InterfaceMarkersHolder::Instance().Get(id).GetRect();
        const Vec2 canvas = engine::CanvasScaler::kReferenceSize;
        return headless->engine.Canvas().CanvasToWindow(
            {(viewport.x + viewport.width / 2) * canvas.x, (viewport.y + viewport.height / 2) * canvas.y});
    }
    /// A finger down and up at `windowPx`, a frame each.
    void Tap(Vec2 windowPx) {
        headless->platform.TouchDown(0, windowPx);
        Frames(1);
        headless->platform.TouchUp(0, windowPx);
        Frames(1);
    }
    void TapMarker(const std::string& id) { Tap(MarkerPoint(id)); }
    /// The window point at `canvas`.
    Vec2 Window(Vec2 canvas) const { return headless->engine.Canvas().CanvasToWindow(canvas); }

    static constexpr double FrameSec = 1.0 / 60;

    testing::TempDir dir;
    std::shared_ptr<MemoryPreferencesStore> store;
    std::shared_ptr<ManualTimeUtils> clock;
    std::shared_ptr<LocalAdNetwork> adNetwork = std::make_shared<LocalAdNetwork>();
    std::unique_ptr<engine::HeadlessEngine> headless = std::make_unique<engine::HeadlessEngine>();
    EngineGameClock gameClock{headless->engine};
    engine::EventSystem eventSystem;
    CustomInputModule inputModule{eventSystem};
    SimpleGuiManager* gui = nullptr;
    Initializator* initializator = nullptr;
    GameInstaller* installer = nullptr;
    MainScreenStandIn* mainScreen = nullptr;
    RecordingEffects* effects = nullptr;
    engine::Button* upgradeButton = nullptr;  // the main screen's "openUpgrade"
    engine::SceneObject* garden = nullptr;

private:
    static void ResetStatics() {
        ServiceHolder::Reset();
        Scheduler::Reset();
        DataReader::Reset();
        InputReceiver::Reciever().clear();
        InterfaceMarkersHolder::ResetInstance();
    }

    engine::SceneObject& UiLayer(const char* name) {
        engine::SceneObject& layer = headless->engine.GetScene().CreateUiObject(name);
        layer.Layout().Stretch();
        eventSystem.AddRaycaster(layer.AddComponent<engine::GraphicRaycaster>());
        return layer;
    }

    void BuildScene() {
        engine::Scene& scene = headless->engine.GetScene();
        engine::SceneObject& game = scene.CreateObject("Game");
        gui = &game.AddComponent<SimpleGuiManager>();
        initializator = &game.AddComponent<Initializator>();
        installer = &game.AddComponent<GameInstaller>();
        initializator->SetGameInstaller(*installer);
        initializator->SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(gameClock));
        installer->SetInitializator(*initializator);
        scene.CreateObject("SchedulerTicker").AddComponent<SchedulerTicker>();

        engine::SceneObject& world = scene.CreateObject("World");
        eventSystem.AddRaycaster(world.AddComponent<engine::Physics2DRaycaster>());
        engine::SceneObject& screens = UiLayer("Screens");
        engine::SceneObject& dialogs = UiLayer("Dialogs");
        engine::SceneObject& overlay = UiLayer("Overlay");
        headless->engine.SetEventProcessor([this] { eventSystem.Update(headless->engine); });

        effects = &overlay.AddComponent<RecordingEffects>();
        engine::SceneObject& main = scene.CreateUiObject("MainScreen", &screens);
        main.Layout().Stretch();
        mainScreen = &main.AddComponent<MainScreenStandIn>();
        mainScreen->gui = gui;
        engine::SceneObject& upgrade = scene.CreateUiObject("Upgrade", &main);
        upgrade.Layout().SetAnchors({0, 0}, {0, 0});
        upgrade.Layout().SetAnchoredPosition({540, 150});
        upgrade.Layout().SetSizeDelta({240, 160});
        upgrade.AddComponent<engine::Image>();
        upgradeButton = &upgrade.AddComponent<engine::Button>();
        upgrade.AddComponent<InterfaceMarker>("openUpgrade", MarkerType::Click);
        upgradeButton->OnClick().Add([this] { mainScreen->UpgradeClicked(); });

        GameSceneContext context{headless->engine, *gui, *installer, world, screens, dialogs, overlay};
        garden = &PlacesBuilder::Build(context);
    }
};

}  // namespace hb::testing
