#pragma once

#include <memory>
#include <vector>

#include "initialization/IInitTask.h"
#include "initialization/InitTaskRuner.h"

namespace hb {

/// The start-up behaviour: runs the ordered chain of init tasks and, once it completes, starts
/// the scheduler and hands the built services to the objects waiting for them. Afterwards it
/// saves when the app goes to the background and catches up when it comes back. The
/// composition root sets the platform pieces of `ServiceHolder` first (the click speed-up
/// module among them) and reads `TargetFrameRate` for its frame loop.
class Initializator {
public:
    /// Frames per second the game runs at.
    static constexpr int FrameRate = 60;

    /// The game's start-up tasks, newly created, in the order they must run.
    static std::vector<std::unique_ptr<IInitTask>> CreateTasks();

    /// The whole start-up with the game's tasks. Every task completes inside its `Start`, so the
    /// chain and the completion handler have run when this returns. An error of a task stops
    /// the chain and leaves this call.
    void InitializeNow();
    /// As InitializeNow with the given tasks.
    void InitializeNow(std::vector<std::unique_ptr<IInitTask>> tasks);

    /// Saves the live player state once the logic exists.
    void SaveAll();
    /// Losing focus saves; regaining it simulates every generator up to now, then clears the
    /// shown notifications. Nothing happens before the logic exists.
    void OnApplicationFocus(bool hasFocus);
    /// Pausing saves; resuming does nothing (the catch-up runs on focus).
    void OnApplicationPause(bool paused);

    /// 0 until InitializeNow, then FrameRate.
    int TargetFrameRate() const { return _targetFrameRate; }
    /// The chain has completed and the scheduler runs.
    bool Initialized() const { return _initialized; }

private:
    void OnInitialized();
    /// Gives the click speed-up module its collaborators and starts it.
    void BindAll();

    std::unique_ptr<InitTaskRuner> _init;  // the running chain; gone once it completes
    int _targetFrameRate = 0;
    bool _initialized = false;
};

}  // namespace hb
