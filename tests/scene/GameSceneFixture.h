#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataReader.h"
#include "core/data/PlayerState.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/headless/HeadlessEngine.h"
#include "initialization/ServiceHolder.h"
#include "input/CustomInputModule.h"
#include "localization/Localization.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalizationTables.h"
#include "platform/TextResources.h"
#include "scene/GameInstaller.h"
#include "scene/GameSceneContext.h"
#include "scene/Initializator.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InputReceiver.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "ui/BuildConfirmModel.h"
#include "ui/GuiScene.h"
#include "ui/SimpleGuiManager.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb::testing {

/// A headless game scene made as the game makes it, over the shipped assets in English, a
/// memory store and a manual logic clock: the start-up objects and the screen manager, the
/// layers of GameSceneContext on a canvas with the game's input module, and the local ad
/// network. Builders add their pieces through `context`; Start runs the real start-up chain.
/// One fixture at a time: the services are static. Pass the store of an earlier one to play
/// a restart.
class GameSceneFixture {
public:
    explicit GameSceneFixture(std::shared_ptr<MemoryPreferencesStore> savedStore = nullptr)
        : store(savedStore ? std::move(savedStore) : std::make_shared<MemoryPreferencesStore>()) {
        ServiceHolder::Reset();
        Scheduler::Reset();
        InterfaceMarkersHolder::ResetInstance();
        ServiceHolder::Time() = clock;
        ServiceHolder::Preferences() = store;
        const std::filesystem::path assets = HEARTBLOOM_ASSETS_DIR;
        ServiceHolder::Resources() = std::make_shared<TextResources>(assets);
        ServiceHolder::DataDir() = dir.Path();
        ServiceHolder::BuildSettings() =
            std::make_shared<BuildSettings>(BuildSettings::Load(assets / BuildSettings::FileName));
        ServiceHolder::AdNetwork() = adNetwork;
        Localization::SetTables(LocalizationTables::Load(assets / "localization", "en"));
        initializator.SetGameInstaller(installer);
        initializator.SetTempSpeedupModule(std::make_shared<TempSpeedupModule>(gameClock));
        installer.SetInitializator(initializator);
        canvas.Layout().Stretch();
        eventSystem.AddRaycaster(canvas.AddComponent<engine::GraphicRaycaster>());
        headless->engine.SetEventProcessor([this] { eventSystem.Update(headless->engine); });
    }
    ~GameSceneFixture() {
        headless->engine.SetEventProcessor(nullptr);
        headless.reset();  // the models before the services they hold
        ServiceHolder::Reset();
        Scheduler::Reset();
        DataReader::Reset();
        Localization::Reset();
        InputReceiver::Reciever().clear();
    }

    /// Stores `state` as the save the start-up will load.
    void Save(const PlayerState& state) { store->Set(DataReader::STATE_KEY, DataReader::GetData(state)); }
    /// A save of a player past the tutorial who has built `places` and holds these balances.
    void SavePlayer(std::initializer_list<const char*> places, double hearts, double diamonds) {
        PlayerState state;
        state.TutorialComplete = true;
        for (const char* place : places) {
            state.Generators[place].IsActive = true;
            state.Generators[place].LastCollectTime = clock->Now();
        }
        (*state.Currency.Currencies)["Soft"] = hearts;
        (*state.Currency.Currencies)["Hard"] = diamonds;
        Save(state);
    }
    /// A screen serving `Model` that only records its calls (GuiScene.h), for a screen that
    /// another builder makes; add before Start.
    template <class Model>
    void AddStandIn(const std::string& name) {
        engine::SceneObject& object = scene.CreateUiObject(name, &screens);
        object.SetActive(false);
        gui.AddScreen(object.AddComponent<RecordingScreen<Model>>(name, screenLog));
    }
    /// The start-up chain, then the first frame.
    void Start() {
        installer.InstallBindings();
        Frame();
    }
    /// One frame of 1/60 s: the ad network's events, then the engine's frame.
    void Frame() {
        adNetwork->DeliverEvents();
        headless->Step(1.0 / 60);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    /// A finger tap on the middle of `object`'s rectangle, over two frames.
    void Tap(const engine::SceneObject& object) {
        const Rect rect = object.Layout().CanvasRect();
        const Vec2 at =
            headless->engine.Canvas().CanvasToWindow({rect.x + rect.width / 2, rect.y + rect.height / 2});
        headless->platform.TouchDown(0, at);
        Frame();
        headless->platform.TouchUp(0, at);
        Frame();
    }
    /// Builds the generator of `place` as the build dialog's accept does.
    void Build(const std::string& place) {
        Logic().BuildGenerator(PlaceId(place), GeneratorId(place));
        gui.Get<BuildConfirmModel>()->BuildResult(true);
    }
    LogicService& Logic() { return *ServiceHolder::Logic(); }
    double Balance(const char* currency) {
        return Logic().CurrencyModule().Currencies().at(currency).Value();
    }
    bool Shows(std::string_view text) const { return headless->renderer.ShowsText(text); }

    TempDir dir;
    std::shared_ptr<MemoryPreferencesStore> store;
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(1'700'000'000'000);
    std::shared_ptr<LocalAdNetwork> adNetwork = std::make_shared<LocalAdNetwork>();
    StillGameClock gameClock;
    std::unique_ptr<engine::HeadlessEngine> headless = std::make_unique<engine::HeadlessEngine>();
    engine::Scene& scene = headless->engine.GetScene();
    engine::SceneObject& game = scene.CreateObject("Game");
    SimpleGuiManager& gui = game.AddComponent<SimpleGuiManager>();
    Initializator& initializator = game.AddComponent<Initializator>();
    GameInstaller& installer = game.AddComponent<GameInstaller>();
    engine::SceneObject& world = scene.CreateObject("World");
    engine::SceneObject& canvas = scene.CreateUiObject("Canvas");
    engine::SceneObject& screens = Layer("Screens");
    engine::SceneObject& dialogs = Layer("Dialogs");
    engine::SceneObject& overlay = Layer("Overlay");
    GameSceneContext context{headless->engine, gui, installer, world, screens, dialogs, overlay};
    std::vector<std::string> screenLog;  // what stand-in screens record
    engine::EventSystem eventSystem;
    CustomInputModule inputModule{eventSystem};

private:
    engine::SceneObject& Layer(const char* name) {
        engine::SceneObject& layer = scene.CreateUiObject(name, &canvas);
        layer.Layout().Stretch();
        return layer;
    }
};

}  // namespace hb::testing
