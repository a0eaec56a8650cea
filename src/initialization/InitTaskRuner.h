#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "initialization/IInitTask.h"

namespace hb {

/// Runs init tasks one after another: each starts when the previous one raises `Done`.
/// A task that never completes halts the chain (no time-out). An error thrown by a task's
/// `Start` stops the chain there and leaves `StartInit`, even when the task was started from
/// the previous task's `Done`.
class InitTaskRuner {
public:
    void AddTask(std::unique_ptr<IInitTask> task);
    /// Starts the first task; raises `Initialized` at once when there is none.
    void StartInit();
    /// Starts task `id` (its `Done` starts `id + 1`), or raises `Initialized` past the last one.
    void StartTask(int id);

    /// Raised once the last task is done.
    Event<> Initialized;

private:
    std::vector<std::unique_ptr<IInitTask>> _tasks;
    // An error of a task started from inside an event call; the event would only log it.
    std::exception_ptr _failure;
};

}  // namespace hb
