#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CurrencyType.h"
#include "effects/IEffects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "initialization/ServiceHolder.h"
#include "scene/GameSceneLayers.h"
#include "scene/Initializator.h"
#include "scene/PlacesBuilder.h"
#include "scene/SchedulerTicker.h"
#include "scene/ShippedPlatform.h"
#include "services/logic/IGameClock.h"
#include "services/logic/LogicService.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "ui/BuildConfirmModel.h"
#include "ui/MainScreenModel.h"
#include "views/elements/InterfaceMarker.h"
#include "views/scene/GeneratorView.h"
#include "views/scene/IMainScreenHooks.h"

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
class PlacesMainScreen : public engine::Component, public IMainScreenHooks {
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

/// The effects service, writing down what the garden asks of it.
class RecordingEffects : public IEffects {
public:
    void CollectSoft(Vec2 worldPoint) override { collects.push_back(worldPoint); }
    void ShowFloatingText(Vec2 /*worldPoint*/, std::string_view text) override { texts.emplace_back(text); }
    void PlaceUpgraded(Vec2 worldPoint) override { upgrades.push_back(worldPoint); }

    std::vector<Vec2> collects;
    std::vector<std::string> texts;
    std::vector<Vec2> upgrades;
};

/// The game scene with the garden, a stand-in for the main screen and a recording effects
/// service, on the shipped platform: the start-up objects, the layers with their raycasters, the
/// game's input and the scheduler's ticker. `Install` runs the real start-up chain and injects
/// the scene. Pass the store of an earlier scene to start again on its save.
class GardenScene : public ShippedPlatform {
public:
    static constexpr double FrameSec = 1.0 / 60;

    explicit GardenScene(std::shared_ptr<MemoryPreferencesStore> saved = nullptr) {
        if (saved) {
            store = std::move(saved);
            ServiceHolder::Preferences() = store;
        }
        engine::Scene& scene = layers.GetScene();
        initializator.SetGameInstaller(layers.installer);
        initializator.SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(gameClock));
        layers.installer.SetInitializator(initializator);
        layers.installer.BindExternal<IEffects>(effects);
        layers.game.AddComponent<SchedulerTicker>();

        engine::SceneObject& main = scene.CreateUiObject("MainScreen", &layers.screens);
        main.Layout().Stretch();
        mainScreen = &main.AddComponent<PlacesMainScreen>();
        mainScreen->gui = &layers.gui;
        engine::SceneObject& upgrade = scene.CreateUiObject("Upgrade", &main);
        upgrade.Layout().SetAnchors({0, 0}, {0, 0});
        upgrade.Layout().SetAnchoredPosition({540, 150});
        upgrade.Layout().SetSizeDelta({240, 160});
        upgrade.AddComponent<engine::Image>();
        upgrade.AddComponent<engine::Button>().OnClick().Add([this] { mainScreen->UpgradeClicked(); });
        upgrade.AddComponent<InterfaceMarker>("openUpgrade", MarkerType::Click);

        garden = &PlacesBuilder::Build(layers.context);
    }

    /// A store whose save has finished the tutorial, so that input reaches everything.
    static std::shared_ptr<MemoryPreferencesStore> StoreWithTutorialDone() {
        GardenScene scene;
        scene.Install();
        scene.Logic().State()->TutorialComplete = true;
        scene.Logic().Save();
        return scene.store;
    }

    /// The start-up chain, the injection, and the first frames (every component starts).
    void Install() {
        layers.installer.InstallBindings();
        Frames(3);
    }
    void Frames(int count) { layers.headless.Run(count, FrameSec); }
    /// Moves the logic clock and runs a frame: the scheduler's due actions happen.
    void AdvanceMs(double ms) {
        clock->Advance(ms);
        Frames(1);
    }

    LogicService& Logic() const { return *ServiceHolder::Logic(); }
    SimpleGuiManager& Gui() { return layers.gui; }
    engine::HeadlessPlatform& Platform() { return layers.headless.platform; }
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
        layers.gui.Get<BuildConfirmModel>()->BuildResult(true);
        Frames(1);
        return Generator(index);
    }

    /// The window point at `canvas`.
    static Vec2 Window(Vec2 canvas) { return GameSceneLayers::Px(canvas); }
    /// The window point at the middle of the marker registered under `id`.
    static Vec2 MarkerPoint(const std::string& id) {
        const Rect viewport = InterfaceMarkersHolder::Instance().Get(id).GetRect();
        const Vec2 canvas = engine::CanvasScaler::kReferenceSize;
        return Window(
            {(viewport.x + viewport.width / 2) * canvas.x, (viewport.y + viewport.height / 2) * canvas.y});
    }
    /// A finger down and up at `windowPx`, a frame each.
    void Tap(Vec2 windowPx) {
        Platform().TouchDown(0, windowPx);
        Frames(1);
        Platform().TouchUp(0, windowPx);
        Frames(1);
    }
    void TapMarker(const std::string& id) { Tap(MarkerPoint(id)); }

    GameSceneLayers layers;
    EngineGameClock gameClock{layers.headless.engine};
    Initializator& initializator = layers.game.AddComponent<Initializator>();
    RecordingEffects effects;
    PlacesMainScreen* mainScreen = nullptr;
    engine::SceneObject* garden = nullptr;
};

}  // namespace hb::testing
