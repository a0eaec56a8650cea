#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/data/DataReader.h"
#include "core/log/Logger.h"
#include "engine/core/CanvasScaler.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "initialization/ServiceHolder.h"
#include "localization/Localization.h"
#include "platform/BuildSettings.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalizationTables.h"
#include "platform/TextResources.h"
#include "scene/GameScene.h"
#include "services/logic/LogicService.h"
#include "services/logic/StillGameClock.h"
#include "services/logic/TempSpeedupModule.h"
#include "services/tutorial/InputReceiver.h"
#include "services/tutorial/InterfaceMarkersHolder.h"
#include "support/MemoryPreferencesStore.h"
#include "utils/Scheduler.h"
#include "utils/TimeUtils.h"

namespace hb::testing {

/// What outlives one run of the game: the save, the clock of the logic, the ad network.
struct GameDevice {
    std::shared_ptr<MemoryPreferencesStore> store = std::make_shared<MemoryPreferencesStore>();
    std::shared_ptr<ManualTimeUtils> clock = std::make_shared<ManualTimeUtils>(1'800'000'000'000);
    std::shared_ptr<LocalAdNetwork> adNetwork = std::make_shared<LocalAdNetwork>();
    std::filesystem::path dataDir;  // the analytics and push files
};

/// One run of the game on the headless backend, as the windowed game runs it: the platform
/// pieces of the service holder on `device`, the real game scene in English, its start-up.
/// Ending it is closing the game (which saves).
class GameRun {
public:
    explicit GameRun(GameDevice& device) : _device(device) {
        Logger::SetQuiet(true);
        ServiceHolder::Reset();
        Scheduler::Reset();
        InterfaceMarkersHolder::ResetInstance();
        ServiceHolder::Time() = device.clock;
        Scheduler::Init(*device.clock);
        ServiceHolder::Preferences() = device.store;
        ServiceHolder::Resources() = std::make_shared<TextResources>(HEARTBLOOM_ASSETS_DIR);
        ServiceHolder::DataDir() = device.dataDir;
        ServiceHolder::BuildSettings() = std::make_shared<BuildSettings>(
            BuildSettings::Load(std::filesystem::path(HEARTBLOOM_ASSETS_DIR) / BuildSettings::FileName));
        ServiceHolder::AdNetwork() = device.adNetwork;
        Localization::SetTables(LocalizationTables::Load(HEARTBLOOM_ASSETS_DIR "/localization", "en"));
        scene = std::make_unique<GameScene>(headless->engine, std::make_shared<TempSpeedupModule>(gameClock));
        scene->Root().installer.InstallBindings();
    }
    ~GameRun() {
        headless->engine.Quit();
        headless->Step(FrameSec);  // closing the window saves
        // The scene's screen models hold the services: the scene goes first.
        scene.reset();
        headless.reset();
        ServiceHolder::Reset();
        Scheduler::Reset();
        DataReader::Reset();
        Localization::Reset();
        InputReceiver::Reciever().clear();
        Logger::SetQuiet(false);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    static constexpr double FrameSec = 1.0 / 60;

    LogicService& Logic() const { return *ServiceHolder::Logic(); }
    SimpleGuiManager& Gui() const { return scene->Root().gui; }

    /// Frames of game time; the logic clock moves only when a test moves it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _device.adNetwork->DeliverEvents();
            headless->Step(FrameSec);
        }
    }
    /// The object at `path` from a root of the scene ("Canvas/Dialogs/...").
    engine::SceneObject& At(const std::string& path) const {
        engine::SceneObject* object = headless->engine.GetScene().Find(path);
        if (object == nullptr) {
            throw std::out_of_range("no object " + path);
        }
        return *object;
    }
    engine::Button& ButtonAt(const std::string& path) const {
        return *At(path).GetComponent<engine::Button>();
    }
    std::string TextAt(const std::string& path) const {
        return At(path).GetComponent<engine::Text>()->GetText();
    }
    /// A finger down on the middle of `object` in one frame and up in the next.
    void Tap(const engine::SceneObject& object) {
        const Rect rect = object.Layout().WindowRect();
        TapWindow({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    /// The same at a point of the canvas.
    void TapAt(Vec2 canvas) { TapWindow(headless->engine.Canvas().CanvasToWindow(canvas)); }
    void TapWindow(Vec2 windowPx) {
        headless->platform.TouchDown(0, windowPx);
        Frames(1);
        headless->platform.TouchUp(0, windowPx);
        Frames(1);
    }
    void Tap(const std::string& path) { Tap(At(path)); }
    /// A tap at the middle of the marker registered under `id`.
    void TapMarker(const std::string& id) {
        const Rect viewport = InterfaceMarkersHolder::Instance().Get(id).GetRect();
        const Vec2 canvas = engine::CanvasScaler::kReferenceSize;
        TapAt({(viewport.x + viewport.width / 2) * canvas.x, (viewport.y + viewport.height / 2) * canvas.y});
    }

    StillGameClock gameClock;
    std::unique_ptr<engine::HeadlessEngine> headless = std::make_unique<engine::HeadlessEngine>();
    std::unique_ptr<GameScene> scene;

private:
    GameDevice& _device;
};

}  // namespace hb::testing
