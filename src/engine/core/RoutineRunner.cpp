/*
 * Drives coroutines through one list of entries. Start takes over a coroutine, runs it to its
 * first wait and records when that wait began; RunFrame and RunEndOfFrame later resume the entries
 * that are due. Stopping merely marks an entry. FreeFinished destroys and erases the marked ones
 * once depth_ is back to 0, so indices and coroutine frames stay valid while routines start or
 * stop others.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/log/GuardedCall.h"
#include "engine/core/SceneObject.h"

namespace hb::engine {
namespace {

/// The context of a routine's failure line, "[Engine] Routine of '<owner>'", built only on a
/// failure.
auto FailureContext(const SceneObject* owner) {
    return [owner] {
        std::string context = "[Engine] Routine";
        if (owner != nullptr) {
            context += " of '" + owner->Name() + "'";
        }
        return context;
    };
}

}  // namespace

RoutineRunner::~RoutineRunner() {
    for (Entry& entry : entries_) {
        entry.handle.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, SceneObject* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    entries_.push_back({handle, owner, ++lastId_});
    // The id is copied before Resume, because the routine may start others as it runs and so raise
    // lastId_.
    const RoutineHandle started{lastId_};
    Resume(entries_.size() - 1);
    FreeFinished();
    return started;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (Entry& entry : entries_) {
        // Ids start at 1 and count up, so an empty handle, or that of a routine already freed,
        // matches nothing.
        if (entry.id == handle.id) {
            entry.stopped = true;
        }
    }
    FreeFinished();
}

void RoutineRunner::StopOwnedBy(const SceneObject& owner) {
    // Entries hold a bare pointer to their owner, and FailureContext reads its name, so this must
    // run before the owner is destroyed.
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) {
            entry.stopped = true;
        }
    }
    FreeFinished();
}

void RoutineRunner::StopAll() {
    for (Entry& entry : entries_) {
        entry.stopped = true;
    }
    FreeFinished();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.id == handle.id && !entry.stopped; });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.stopped; }));
}

void RoutineRunner::RunFrame() {
    // Raised for the whole loop, not just within Resume, so that a wait condition that stops a
    // routine cannot erase entries and shift the indices.
    ++depth_;
    const std::size_t count = entries_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (IsDue(entries_[i])) {
            Resume(i);
        }
    }
    --depth_;
    FreeFinished();
}

void RoutineRunner::RunEndOfFrame() {
    ++depth_;
    inEndOfFrame_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        // A wait begun in the routine phase of frame 7 ends in frame 7, but one begun in its
        // end-of-frame phase has to wait for frame 8.
        const bool due = !entry.stopped &&
                         entry.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame &&
                         (!entry.waitedAtEnd || time_.frameCount > entry.waitFrame);
        if (due) {
            Resume(i);
        }
    }
    inEndOfFrame_ = false;
    --depth_;
    FreeFinished();
}

void RoutineRunner::Resume(std::size_t index) {
    // Copied out of the entry, since a routine that starts another can make the vector reallocate
    // during resume().
    const Routine::Handle handle = entries_[index].handle;
    ++depth_;
    handle.resume();
    --depth_;
    Entry& entry = entries_[index];  // the vector may have grown while the routine ran
    if (!handle.done()) {
        RecordWait(entry);
        return;
    }
    // The coroutine suspends at its end instead of freeing itself, so its promise can still be
    // read here; FreeFinished destroys it later.
    entry.stopped = true;
    if (std::exception_ptr error = std::exchange(handle.promise().error, nullptr)) {
        // Logged like any guarded call: the body's error, thrown again inside the guard.
        GuardedCall(FailureContext(entry.owner), [&error] { std::rethrow_exception(error); });
    }
}

void RoutineRunner::RecordWait(Entry& entry) {
    const RoutineWait& wait = entry.handle.promise().wait;
    entry.waitFrame = time_.frameCount;
    entry.waitedAtEnd = inEndOfFrame_;
    if (wait.kind == RoutineWait::Kind::Seconds) {
        // The deadline counts from the current frame's time: a wait of 0.5 begun at 10.0 ends in
        // the first later frame whose time is at least 10.5.
        entry.resumeTime = time_.time + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::UnscaledSeconds) {
        entry.resumeTime = time_.unscaledTime + wait.seconds;
    }
}

bool RoutineRunner::IsDue(Entry& entry) const {
    // A wait lasts at least until the next frame, so a routine awaiting zero seconds in a loop
    // runs once per routine phase.
    if (entry.stopped || time_.frameCount <= entry.waitFrame) {
        return false;
    }
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::EndOfFrame:
            return false;
        case RoutineWait::Kind::Seconds:
            return time_.time >= entry.resumeTime;
        case RoutineWait::Kind::UnscaledSeconds:
            return time_.unscaledTime >= entry.resumeTime;
        case RoutineWait::Kind::Until:
            break;
    }
    // An empty condition counts as fulfilled, as calling an empty std::function would throw.
    if (!wait.condition) {
        return true;
    }
    bool holds = false;
    // If the condition throws, holds stays false and the entry is marked stopped, so the routine
    // ends without being resumed.
    if (!GuardedCall(FailureContext(entry.owner), [&] { holds = wait.condition(); })) {
        entry.stopped = true;
    }
    return holds;
}

void RoutineRunner::FreeFinished() {
    // Inside a running routine this does nothing, as destroying a coroutine that is not suspended
    // is undefined; the outermost call frees the marked entries later.
    if (depth_ > 0) {
        return;
    }
    std::erase_if(entries_, [](Entry& entry) {
        if (!entry.stopped) {
            return false;
        }
        entry.handle.destroy();
        return true;
    });
}

}  // namespace hb::engine
