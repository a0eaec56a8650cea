/*
 * Keeps timed actions in reusable slots and runs them when a frame's pass finds them due. At puts
 * the action in a slot and a slot-generation pair in the queue; DoUpdate and the handles reach the
 * slot again through Live, which rejects pairs whose slot has been freed since. The whole state is
 * one static object without locks, so calls belong on one thread.
 */
#include "utils/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/log/GuardedCall.h"

namespace hb {
namespace {

std::uint64_t NextGeneration() {
    static std::uint64_t generation = 0;  // never reset, so old handles never match a reused slot
    return ++generation;
}

// An error escaping a scheduled action ends only that action; whoever scheduled it goes on.
constexpr std::string_view kActionContext = "[Scheduler] Scheduled action";

}  // namespace

Scheduler::State& Scheduler::S() {
    static State state;
    return state;
}

Scheduler::Entry* Scheduler::Live(std::uint32_t slot, std::uint64_t generation) {
    State& s = S();
    // Generation 0 is refused first: an empty handle names slot 0, and a free slot 0 would
    // otherwise match it.
    if (generation == 0 || slot >= s.slots.size() || s.slots[slot].generation != generation) {
        return nullptr;
    }
    return &s.slots[slot];
}

void Scheduler::Free(std::uint32_t slot) {
    Entry& entry = S().slots[slot];
    entry.generation = 0;
    entry.action = nullptr;
    S().freeSlots.push_back(slot);
}

void Scheduler::RemoveFromQueue(std::uint32_t slot, std::uint64_t generation) {
    auto& queue = S().queue;
    auto it = std::find_if(queue.begin(), queue.end(),
                           [&](const Queued& q) { return q.slot == slot && q.generation == generation; });
    if (it != queue.end()) {
        // Erasing shifts the rest down, which keeps the insertion order DoUpdate runs in.
        queue.erase(it);
    }
}

void Scheduler::Init(ITimeUtils& timeUtils) { S().timeUtils = &timeUtils; }

void Scheduler::Start() { S().started = true; }

void Scheduler::Stop() {
    Clear();
    S().started = false;
}

void Scheduler::Clear() {
    State& s = S();
    // Freed slots fail Live, so a Clear made by a running action also cancels what is left of that
    // DoUpdate pass.
    for (const Queued& q : s.queue) {
        Free(q.slot);
    }
    s.queue.clear();
}

void Scheduler::Reset() {
    Stop();
    S().timeUtils = nullptr;
}

bool Scheduler::Started() { return S().started; }

double Scheduler::Now() {
    if (S().timeUtils == nullptr) {
        throw std::logic_error("Scheduler has no time source: call Scheduler::Init first");
    }
    return S().timeUtils->Now();
}

std::size_t Scheduler::QueuedCount() { return S().queue.size(); }

std::optional<double> Scheduler::NextDueTime(std::span<const double> except) {
    std::vector<double>& due = S().dueTimes;
    due.clear();
    for (const Queued& q : S().queue) {
        const Entry* entry = Live(q.slot, q.generation);
        if (entry != nullptr && entry->action) {
            due.push_back(entry->timeStamp);
        }
    }
    for (const double left : except) {
        // Takes out one match by moving the last element over it: {5, 9, 5} without one 5 becomes
        // {5, 9}, and the earliest time is still 5.
        if (const auto found = std::find(due.begin(), due.end(), left); found != due.end()) {
            *found = due.back();
            due.pop_back();
        }
    }
    if (due.empty()) {
        return std::nullopt;
    }
    return *std::min_element(due.begin(), due.end());
}

ScheduleHandle Scheduler::At(double targetTime, Action action) {
    State& s = S();
    // Strictly earlier: a time equal to Now is queued and waits for the next DoUpdate.
    if (s.started && targetTime < Now()) {
        if (action) {
            GuardedCall(kActionContext, action);
        }
        return {};
    }
    std::uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    const std::uint64_t generation = NextGeneration();
    s.slots[slot] = Entry{generation, targetTime, std::move(action)};
    s.queue.push_back({slot, generation});
    return {slot, generation};
}

ScheduleHandle Scheduler::After(double delay, Action action) { return At(Now() + delay, std::move(action)); }

void Scheduler::DoUpdate() {
    State& s = S();
    if (!s.started) {
        return;
    }
    const double now = Now();
    // Works on a copy, since actions may add to or clear the queue; what they queue waits for the
    // next pass even when already due.
    s.snapshot.assign(s.queue.begin(), s.queue.end());
    for (const Queued& q : s.snapshot) {
        Entry* entry = Live(q.slot, q.generation);
        if (entry == nullptr || now < entry->timeStamp) {
            continue;
        }
        // Moved out before the slot is freed, because the action may schedule another that reuses
        // the slot or moves the vector. Its own handle is no longer pending while it runs.
        Action action = std::move(entry->action);
        RemoveFromQueue(q.slot, q.generation);
        Free(q.slot);
        if (action) {
            GuardedCall(kActionContext, action);
        }
    }
    s.snapshot.clear();
}

bool ScheduleHandle::Pending() const {
    const Scheduler::Entry* entry = Scheduler::Live(_slot, _generation);
    return entry != nullptr && static_cast<bool>(entry->action);
}

// An error from the action reaches the caller here, unlike in At and DoUpdate.
void ScheduleHandle::Execute() const {
    if (Scheduler::Entry* entry = Scheduler::Live(_slot, _generation); entry != nullptr && entry->action) {
        Scheduler::Action action = entry->action;  // the slot may move if the action schedules
        action();
    }
}

void ScheduleHandle::Dispose() {
    if (Scheduler::Entry* entry = Scheduler::Live(_slot, _generation)) {
        entry->action = nullptr;
    }
}

double ScheduleHandle::TimeStamp() const {
    const Scheduler::Entry* entry = Scheduler::Live(_slot, _generation);
    return entry != nullptr ? entry->timeStamp : 0;
}

}  // namespace hb
