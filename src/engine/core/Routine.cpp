/*
 * Implements the ownership of a coroutine and two ready-made routines built on the wait types.
 */
#include "engine/core/Routine.h"

#include <utility>

namespace hb::engine {

// Keeps the error in the promise, so it does not escape from resume() into the code driving the
// routine.
void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            // Without this the old coroutine's frame would leak when its handle is overwritten.
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine EveryFrameUntil(std::function<bool()> step) {
    while (!step()) {
        co_await WaitFrame{};
    }
}

Routine DelayedCall(float delaySec, std::function<void()> action) {
    co_await WaitSeconds{delaySec};
    action();
}

}  // namespace hb::engine
