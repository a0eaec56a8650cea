#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace hb::engine {

/// What a suspended routine waits for; set by the awaitables below.
struct RoutineWait {
    enum class Kind : std::uint8_t { NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0;                // Seconds / UnscaledSeconds
    std::function<bool()> condition;  // Until
};

/// A routine: a coroutine run by the scene frame by frame, started with
/// SceneObject::StartRoutine (owned by and stopped with that object) or RoutineRunner::Start.
///
///     Routine Blink(Image& image) {
///         while (true) {
///             image.SetAlpha(0);
///             co_await WaitSeconds{0.5f};
///             image.SetAlpha(1);
///             co_await WaitFrame{};
///         }
///     }
///
/// It runs at once up to its first `co_await`. Wait kinds, all checked in the routine phase of
/// a frame (after Update, before LateUpdate) except the end of frame:
/// - WaitFrame: resumes in the next frame;
/// - WaitEndOfFrame: resumes in the same frame after LateUpdate (the next frame's if it was
///   awaited at the end of a frame);
/// - WaitSeconds: scaled time (stops while the time scale is 0); WaitUnscaledSeconds: unscaled;
/// - WaitUntil: resumes in the first later frame in which the condition holds.
/// Coroutine parameters are copied into the routine; references in them must outlive it (a
/// lambda coroutine's captures do not: pass values as parameters). An error escaping the
/// routine is logged and ends it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;  // what escaped the body; the runner logs it

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives up ownership of the coroutine (to the runner).
    Handle Release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait = {RoutineWait::Kind::NextFrame, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait = {RoutineWait::Kind::EndOfFrame, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait = {RoutineWait::Kind::Seconds, seconds, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitUnscaledSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait = {RoutineWait::Kind::UnscaledSeconds, seconds, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        handle.promise().wait = {RoutineWait::Kind::Until, 0, condition};
    }
    void await_resume() const noexcept {}
};

/// Calls `step` at once and then once a frame until it returns true.
Routine EveryFrameUntil(std::function<bool()> step);
/// Waits `delaySec` of scaled time, then calls `action`.
Routine DelayedCall(float delaySec, std::function<void()> action);

}  // namespace hb::engine
