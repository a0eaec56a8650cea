#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "initialization/IInitTask.h"
#include "initialization/InitTaskRuner.h"

namespace hb {

class GameInstaller;
class TempSpeedupModule;

/// The start-up behaviour, a component of the game scene: runs the ordered chain of init tasks
/// and, once it completes, starts the tutorial and the scheduler and hands the built services to
/// the scene's container. Afterwards it saves when the app loses focus, pauses or quits, and
/// catches up when it regains focus. The composition root sets the platform pieces of
/// `ServiceHolder` first; the scene gives it its installer and the click speed-up module.
class Initializator : public engine::Component {
public:
    /// Frames per second the game runs at.
    static constexpr int FrameRate = 60;
    /// The frame rate of a garden left alone for RestAfterSec: still smooth for idling keepers
    /// and bouncing badges, half the drawing.
    static constexpr int RestFrameRate = 30;
    static constexpr double RestAfterSec = 10;

    /// The game's start-up tasks, newly created, in the order they must run; the last one builds
    /// the screen models on the screen manager of `scene`.
    static std::vector<std::unique_ptr<IInitTask>> CreateTasks(engine::Scene& scene);

    /// Scene set-up: the installer whose container receives the services.
    void SetGameInstaller(GameInstaller& gameInstaller);
    /// Scene set-up: the click speed-up module, handed to the service holder at start-up.
    void SetTempSpeedupModule(std::shared_ptr<TempSpeedupModule> tempSpeedupModule) {
        m_tempSpeedupModule = std::move(tempSpeedupModule);
    }

    /// The whole start-up with the game's tasks. Every task completes inside its `Start`, so the
    /// chain, the completion handler and BindAll have run when this returns. An error of a task
    /// stops the chain and leaves this call.
    void InitializeNow();
    /// As InitializeNow with the given tasks.
    void InitializeNow(std::vector<std::unique_ptr<IInitTask>> tasks);

    /// Puts the scene's click speed-up module into the service holder.
    void FillServiceHolder();
    /// Binds the built services in the installer's container, each once under its own type, and
    /// gives the click speed-up module its collaborators from there. The player state is not
    /// bound: a prestige reset replaces it, so views read the live one from LogicService.
    void BindAll();
    /// Saves the live player state once the logic exists.
    void SaveAll();

    /// Losing focus saves; regaining it simulates every generator up to now, then clears the
    /// shown notifications. Nothing happens before the logic exists.
    void OnApplicationFocus(bool hasFocus) override;
    /// Pausing saves; resuming does nothing (the catch-up runs on focus).
    void OnApplicationPause(bool paused) override;
    /// Saves; the engine calls it once, when the window closes or the game quits.
    void OnApplicationQuit() override;

    /// The chain has completed and the scheduler runs.
    bool Initialized() const { return _initialized; }

private:
    void OnInitialized();

    engine::ComponentRef<GameInstaller> m_gameInstaller;
    std::shared_ptr<TempSpeedupModule> m_tempSpeedupModule;
    std::unique_ptr<InitTaskRuner> _init;  // the running chain; gone once it completes
    bool _initialized = false;
};

}  // namespace hb
