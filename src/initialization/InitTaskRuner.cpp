/*
 * Chains tasks by subscribing to each one's Done before starting it, so synchronous tasks nest:
 * task 1 starts inside task 0's Start. An error from a later task is parked in _failure, and
 * StartInit rethrows it after the nested calls have unwound.
 */
#include "initialization/InitTaskRuner.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace hb {

void InitTaskRuner::AddTask(std::unique_ptr<IInitTask> task) { _tasks.push_back(std::move(task)); }

void InitTaskRuner::StartInit() {
    StartTask(0);
    if (_failure) {
        // The exchange empties _failure, so the same error is not thrown again by a later call.
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
}

void InitTaskRuner::StartTask(int id) {
    if (id < 0) {
        throw std::out_of_range("InitTaskRuner: no task " + std::to_string(id));
    }
    if (static_cast<std::size_t>(id) >= _tasks.size()) {
        Initialized.Invoke();
        return;
    }
    IInitTask& task = *_tasks[static_cast<std::size_t>(id)];
    // Never removed: a task that completes twice starts the next one twice.
    task.Done().Add([this, id] {
        try {
            StartTask(id + 1);
        } catch (...) {
            _failure = std::current_exception();
        }
    });
    task.Start();
}

}  // namespace hb
