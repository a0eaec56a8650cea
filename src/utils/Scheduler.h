#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "utils/ITimeUtils.h"

namespace hb {

/// Handle of a scheduled action; cheap to copy. Empty when the action ran at once.
/// Disposing drops the action: it never runs (its entry leaves the queue silently when due).
class ScheduleHandle {
public:
    ScheduleHandle() = default;

    /// True while the action is queued and not disposed.
    bool Pending() const;
    explicit operator bool() const { return Pending(); }
    /// Runs the action now without removing it from the queue.
    void Execute() const;
    void Dispose();
    /// The due time, or 0 when not pending.
    double TimeStamp() const;

private:
    friend class Scheduler;
    ScheduleHandle(std::uint32_t slot, std::uint64_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint64_t _generation = 0;  // 0: empty
};

/// Runs actions at or after a time of the game clock, looked at once a frame. Before `Start`
/// everything is queued, however old its time (start-up and the offline catch-up rely on it);
/// after it an action already due runs inside `At`.
/// Steady use allocates nothing: entries live in reused slots.
class Scheduler {
public:
    using Action = std::function<void()>;

    static void Init(ITimeUtils& timeUtils);
    static void Start();
    /// Clears the queue and stops.
    static void Stop();
    static void Clear();
    /// Forgets everything, the clock too (tests).
    static void Reset();

    /// Queues `action` for `targetTime` (ms stamp); runs it at once instead when the scheduler
    /// is started and the time has passed, returning an empty handle. Either way an error
    /// escaping the action is logged, never thrown to the caller.
    static ScheduleHandle At(double targetTime, Action action);
    /// `At(Now() + delay)`, delay in milliseconds.
    static ScheduleHandle After(double delay, Action action);

    /// One frame's pass (does nothing before `Start`): runs every due entry in insertion order.
    /// An entry leaves the queue before its action runs; an error escaping the action is logged.
    static void DoUpdate();

    static bool Started();
    static double Now();
    /// Entries in the queue, disposed ones included.
    static std::size_t QueuedCount();
    /// The earliest due time (ms stamp) of the actions still to run, disposed ones left out;
    /// none when there are none. A clock may move straight to it: nothing runs before. `except`
    /// leaves out one more action at each time it lists (actions the caller lets run late).
    static std::optional<double> NextDueTime(std::span<const double> except = {});

private:
    friend class ScheduleHandle;
    struct Entry {
        std::uint64_t generation = 0;  // 0: free slot
        double timeStamp = 0;
        Action action;
    };
    struct Queued {
        std::uint32_t slot;
        std::uint64_t generation;
    };
    struct State {
        ITimeUtils* timeUtils = nullptr;
        bool started = false;
        std::vector<Entry> slots;
        std::vector<std::uint32_t> freeSlots;
        std::vector<Queued> queue;     // insertion order
        std::vector<Queued> snapshot;  // scratch of DoUpdate
        std::vector<double> dueTimes;  // scratch of NextDueTime
    };

    static State& S();
    static Entry* Live(std::uint32_t slot, std::uint64_t generation);
    static void Free(std::uint32_t slot);
    static void RemoveFromQueue(std::uint32_t slot, std::uint64_t generation);
};

}  // namespace hb
