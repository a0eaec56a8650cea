#pragma once

#include "core/reactive/Event.h"

namespace hb {

/// One step of the start-up chain. `Start` does the step's work and ends with `Complete()`,
/// which sets `IsDone` and then raises `Done`. Tasks that finish synchronously complete inside
/// `Start`, so the chain runs to its end within the runner's first call.
class IInitTask {
public:
    virtual ~IInitTask() = default;

    Event<>& Done() { return _done; }
    virtual void Start() = 0;
    /// False until `Start` has finished its work.
    bool IsDone() const { return _isDone; }

protected:
    /// The end of a task's work: only the task itself calls it.
    void Complete() {
        _isDone = true;
        _done.Invoke();
    }

private:
    Event<> _done;
    bool _isDone = false;
};

}  // namespace hb
